#include "Engine/Timers/TimerManager.h"

#include "Core/MathUtility.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace
{
enum class ETimerStatus : uint8
{
    Active,
    Paused,
    Executing,
};

struct FTimerData
{
    FTimerDelegate Delegate;
    /** The address ClearAllTimersForObject finds this timer by (TDelegate::GetBoundObjectKey), or null. */
    const void* BoundObject = nullptr;
    float Rate = 0.0f;
    bool bLoop = false;
    ETimerStatus Status = ETimerStatus::Active;
    /** An entry of the due queue stands for this timer: the one carrying QueueVersion. Only Active timers have one. */
    bool bQueued = false;
    uint32 QueueVersion = 0;
    /** When Active or Executing: the clock time the timer is due. */
    double ExpireTime = 0.0;
    /** When Paused: the seconds that were left. */
    double RemainingWhilePaused = 0.0;
};

/** A place in the due queue. Entries of timers cleared, paused or rescheduled since stay behind and are skipped. */
struct FQueueEntry
{
    double ExpireTime = 0.0;
    uint64 Id = 0;
    uint32 Version = 0;
};

/** The queue's heap order: the earliest expiry on top, equal expiries in arming order (ids grow with arming). */
struct FFiresAfter
{
    bool operator()(const FQueueEntry& A, const FQueueEntry& B) const
    {
        return A.ExpireTime != B.ExpireTime ? A.ExpireTime > B.ExpireTime : A.Id > B.Id;
    }
};
constexpr FFiresAfter FiresAfter;
} // namespace

struct FTimerManager::FState
{
    /** Keyed by handle id; ids grow with every timer armed, so id order is arming order. */
    std::unordered_map<uint64, FTimerData> Timers;
    /** A min-heap of due times (FiresAfter); may hold stale entries, dropped when popped or when compacted. */
    std::vector<FQueueEntry> Queue;
    /** The timers that have an entry in Queue; the rest of Queue is stale. */
    std::size_t QueuedTimers = 0;
    /** The ids of the timers bound to each object, so clearing an object's timers does not visit the others. */
    std::unordered_map<const void*, std::vector<uint64>> TimersByObject;
    uint64 LastAssignedId = 0;
    double Now = 0.0;

    FTimerData* Find(uint64 Id)
    {
        const auto It = Timers.find(Id);
        return It == Timers.end() ? nullptr : &It->second;
    }

    uint64 Add(FTimerData&& Timer)
    {
        const uint64 Id = ++LastAssignedId;
        FTimerData& Added = Timers.emplace(Id, std::move(Timer)).first->second;
        if (Added.BoundObject)
        {
            TimersByObject[Added.BoundObject].push_back(Id);
        }
        Enqueue(Id, Added);
        return Id;
    }

    void Remove(uint64 Id)
    {
        const auto It = Timers.find(Id);
        if (It == Timers.end())
        {
            return;
        }
        Dequeue(It->second);
        if (It->second.BoundObject)
        {
            Unindex(It->second.BoundObject, Id);
        }
        Timers.erase(It);
    }

    void Unindex(const void* Object, uint64 Id)
    {
        const auto Entry = TimersByObject.find(Object);
        if (Entry == TimersByObject.end())
        {
            return;
        }
        std::vector<uint64>& Ids = Entry->second;
        const auto Found = std::find(Ids.begin(), Ids.end(), Id);
        if (Found != Ids.end())
        {
            *Found = Ids.back();
            Ids.pop_back();
        }
        if (Ids.empty())
        {
            TimersByObject.erase(Entry);
        }
    }

    void Enqueue(uint64 Id, FTimerData& Timer)
    {
        Dequeue(Timer);
        CompactIfMostlyStale();
        Timer.bQueued = true;
        ++Timer.QueueVersion;
        ++QueuedTimers;
        Queue.push_back(FQueueEntry{Timer.ExpireTime, Id, Timer.QueueVersion});
        std::push_heap(Queue.begin(), Queue.end(), FiresAfter);
    }

    /** Leaves the timer's entry behind as stale. */
    void Dequeue(FTimerData& Timer)
    {
        if (Timer.bQueued)
        {
            Timer.bQueued = false;
            --QueuedTimers;
        }
    }

    /** The timer Entry stands for, or null when the entry is stale. */
    FTimerData* CurrentTimerOf(const FQueueEntry& Entry)
    {
        FTimerData* Timer = Find(Entry.Id);
        return Timer && Timer->bQueued && Timer->QueueVersion == Entry.Version ? Timer : nullptr;
    }

    /** Re-arming a timer again and again must not grow the queue without bound. */
    void CompactIfMostlyStale()
    {
        if (Queue.size() < 64 || Queue.size() < 2 * QueuedTimers)
        {
            return;
        }
        std::erase_if(Queue, [this](const FQueueEntry& Entry) { return CurrentTimerOf(Entry) == nullptr; });
        std::make_heap(Queue.begin(), Queue.end(), FiresAfter);
    }

    /** Takes the earliest current entry due by now off the queue and gives its timer; null when none is due. */
    FTimerData* PopDue(FQueueEntry& OutEntry)
    {
        while (!Queue.empty() && Queue.front().ExpireTime <= Now)
        {
            std::pop_heap(Queue.begin(), Queue.end(), FiresAfter);
            OutEntry = Queue.back();
            Queue.pop_back();
            if (FTimerData* Timer = CurrentTimerOf(OutEntry))
            {
                return Timer;
            }
        }
        return nullptr;
    }

    void Tick(float DeltaTime)
    {
        Now += static_cast<double>(DeltaTime);
        const uint64 LastEligibleId = LastAssignedId;
        // Timers armed during this Tick wait for the next one, even when already due.
        std::vector<FQueueEntry> ArmedThisTick;
        FQueueEntry Entry;
        while (FTimerData* Timer = PopDue(Entry))
        {
            if (Entry.Id > LastEligibleId)
            {
                ArmedThisTick.push_back(Entry);
                continue;
            }
            Timer->bQueued = false;
            --QueuedTimers;
            Fire(Entry.Id, *Timer);
        }
        for (const FQueueEntry& Armed : ArmedThisTick)
        {
            Queue.push_back(Armed);
            std::push_heap(Queue.begin(), Queue.end(), FiresAfter);
        }
    }

    void Fire(uint64 Id, FTimerData& Timer)
    {
        if (!Timer.Delegate.IsBound())
        {
            Remove(Id);
            return;
        }
        Timer.Status = ETimerStatus::Executing;
        const int32 CallCount =
            Timer.bLoop ? static_cast<int32>((Now - Timer.ExpireTime) / static_cast<double>(Timer.Rate)) + 1 : 1;
        // The callback may arm, clear or pause timers (this one included), so the delegate is copied and the timer
        // looked up again after each call.
        const FTimerDelegate Delegate = Timer.Delegate;
        FTimerData* After = &Timer;
        for (int32 Call = 0; Call < CallCount; ++Call)
        {
            Delegate.ExecuteIfBound();
            After = Find(Id);
            if (!After || After->Status != ETimerStatus::Executing)
            {
                return;
            }
        }
        if (After->bLoop)
        {
            After->ExpireTime += static_cast<double>(CallCount) * static_cast<double>(After->Rate);
            After->Status = ETimerStatus::Active;
            Enqueue(Id, *After);
        }
        else
        {
            Remove(Id);
        }
    }

    void ClearAllForObject(const void* Object)
    {
        const auto Entry = TimersByObject.find(Object);
        if (Entry == TimersByObject.end())
        {
            return;
        }
        const std::vector<uint64> Ids = std::move(Entry->second);
        TimersByObject.erase(Entry);
        for (const uint64 Id : Ids)
        {
            FTimerData* Timer = Find(Id);
            // A timer of an object freed since it was armed matches nothing, not even a new object at its address.
            if (Timer && !Timer->Delegate.IsBoundToObject(Object))
            {
                TimersByObject[Object].push_back(Id);
            }
            else
            {
                Remove(Id);
            }
        }
    }

    void Clear()
    {
        Timers.clear();
        Queue.clear();
        QueuedTimers = 0;
        TimersByObject.clear();
    }
};

FTimerManager::FTimerManager()
    : State(std::make_unique<FState>())
{
}

FTimerManager::~FTimerManager() = default;

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool bInLoop,
                             float InFirstDelay)
{
    if (InOutHandle.IsValid())
    {
        ClearTimer(InOutHandle);
    }
    if (!(InRate > 0.0f))
    {
        InOutHandle.Invalidate();
        return;
    }
    FTimerData Timer;
    Timer.Delegate = InDelegate;
    Timer.BoundObject = InDelegate.GetBoundObjectKey();
    Timer.Rate = InRate;
    Timer.bLoop = bInLoop;
    Timer.ExpireTime = State->Now + static_cast<double>(InFirstDelay >= 0.0f ? InFirstDelay : InRate);
    InOutHandle = FTimerHandle(State->Add(std::move(Timer)));
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, std::function<void()>&& Callback, float InRate, bool bInLoop,
                             float InFirstDelay)
{
    SetTimer(InOutHandle, FTimerDelegate::CreateLambda(std::move(Callback)), InRate, bInLoop, InFirstDelay);
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
    State->Remove(InHandle.Handle);
    InHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
    if (Object)
    {
        State->ClearAllForObject(Object);
    }
}

void FTimerManager::ClearAllTimers()
{
    State->Clear();
}

int32 FTimerManager::GetNumTimers() const
{
    return static_cast<int32>(State->Timers.size());
}

double FTimerManager::GetTime() const
{
    return State->Now;
}

void FTimerManager::PauseTimer(FTimerHandle InHandle)
{
    FTimerData* Timer = State->Find(InHandle.Handle);
    if (!Timer || Timer->Status == ETimerStatus::Paused)
    {
        return;
    }
    if (Timer->Status == ETimerStatus::Executing)
    {
        // Paused from its own callback: a one-shot timer is done anyway, a looping one waits a full period.
        if (!Timer->bLoop)
        {
            State->Remove(InHandle.Handle);
            return;
        }
        Timer->RemainingWhilePaused = Timer->Rate;
    }
    else
    {
        Timer->RemainingWhilePaused = Timer->ExpireTime - State->Now;
        State->Dequeue(*Timer);
    }
    Timer->Status = ETimerStatus::Paused;
}

void FTimerManager::UnPauseTimer(FTimerHandle InHandle)
{
    FTimerData* Timer = State->Find(InHandle.Handle);
    if (!Timer || Timer->Status != ETimerStatus::Paused)
    {
        return;
    }
    Timer->ExpireTime = State->Now + Timer->RemainingWhilePaused;
    Timer->Status = ETimerStatus::Active;
    State->Enqueue(InHandle.Handle, *Timer);
}

bool FTimerManager::TimerExists(FTimerHandle InHandle) const
{
    return State->Find(InHandle.Handle) != nullptr;
}

bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
    const FTimerData* Timer = State->Find(InHandle.Handle);
    return Timer && Timer->Status != ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPaused(FTimerHandle InHandle) const
{
    const FTimerData* Timer = State->Find(InHandle.Handle);
    return Timer && Timer->Status == ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPending(FTimerHandle InHandle) const
{
    const FTimerData* Timer = State->Find(InHandle.Handle);
    return Timer && Timer->Status == ETimerStatus::Active;
}

float FTimerManager::GetTimerRate(FTimerHandle InHandle) const
{
    const FTimerData* Timer = State->Find(InHandle.Handle);
    return Timer ? Timer->Rate : -1.0f;
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
    const FTimerData* Timer = State->Find(InHandle.Handle);
    if (!Timer)
    {
        return -1.0f;
    }
    switch (Timer->Status)
    {
    case ETimerStatus::Active:
        return static_cast<float>(Timer->ExpireTime - State->Now);
    case ETimerStatus::Paused:
        return static_cast<float>(Timer->RemainingWhilePaused);
    case ETimerStatus::Executing:
        break;
    }
    return 0.0f;
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
    const float Remaining = GetTimerRemaining(InHandle);
    return Remaining < 0.0f ? -1.0f : GetTimerRate(InHandle) - Remaining;
}

void FTimerManager::Tick(float DeltaTime)
{
    State->Tick(DeltaTime);
}
