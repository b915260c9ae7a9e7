#include "Engine/Timers/TimerManager.h"

#include "Core/Fatal.h"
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

/** Where a timer lives; Id is 0 while the slot is free. */
struct FTimerSlot
{
    uint64 Id = 0;
    FTimerData Timer;
};
} // namespace

struct FTimerManager::FState
{
    /**
     * A handle id is the arming sequence number above the slot index, so ids grow with arming (id order is arming
     * order) and a lookup is one array access.
     */
    static constexpr int32 SlotBits = 24;
    static constexpr uint64 SlotMask = (uint64{1} << SlotBits) - 1;

    std::vector<FTimerSlot> Slots;
    std::vector<uint32> FreeSlots;
    int32 NumTimers = 0;
    uint64 LastSequence = 0;
    /** A min-heap of due times (FiresAfter); may hold stale entries, dropped when popped or when compacted. */
    std::vector<FQueueEntry> Queue;
    /** The timers that have an entry in Queue or DueRun; the rest is stale. */
    std::size_t QueuedTimers = 0;
    /** During Tick: the entries due that were taken off Queue, earliest first, and the next one to fire. */
    std::vector<FQueueEntry> DueRun;
    std::size_t DueRunNext = 0;
    /** The ids of the timers bound to each object, so clearing an object's timers does not visit the others. */
    std::unordered_map<const void*, std::vector<uint64>> TimersByObject;
    uint64 LastAssignedId = 0;
    double Now = 0.0;

    FTimerData* Find(uint64 Id)
    {
        const uint64 Slot = Id & SlotMask;
        return Id != 0 && Slot < Slots.size() && Slots[Slot].Id == Id ? &Slots[Slot].Timer : nullptr;
    }

    uint64 Add(FTimerData&& Timer)
    {
        uint64 Slot = 0;
        if (!FreeSlots.empty())
        {
            Slot = FreeSlots.back();
            FreeSlots.pop_back();
        }
        else
        {
            checkf(Slots.size() <= SlotMask, "more than %llu timers at once; clear timers that are done",
                   static_cast<unsigned long long>(SlotMask));
            Slot = Slots.size();
            Slots.emplace_back();
        }
        const uint64 Id = (++LastSequence << SlotBits) | Slot;
        LastAssignedId = Id;
        Slots[Slot].Id = Id;
        FTimerData& Added = Slots[Slot].Timer;
        Added = std::move(Timer);
        ++NumTimers;
        if (Added.BoundObject)
        {
            TimersByObject[Added.BoundObject].push_back(Id);
        }
        Enqueue(Id, Added);
        return Id;
    }

    void Remove(uint64 Id)
    {
        FTimerData* Timer = Find(Id);
        if (!Timer)
        {
            return;
        }
        Dequeue(*Timer);
        if (Timer->BoundObject)
        {
            Unindex(Timer->BoundObject, Id);
        }
        const uint64 Slot = Id & SlotMask;
        Slots[Slot].Id = 0;
        Slots[Slot].Timer = FTimerData();
        FreeSlots.push_back(static_cast<uint32>(Slot));
        --NumTimers;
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

    /**
     * Takes the entries due by now off the queue into DueRun, earliest first. Popping them one by one costs a
     * sift of the heap each; when many are due, sorting them once is cheaper.
     */
    void TakeDueRun()
    {
        DueRun.clear();
        DueRunNext = 0;
        // A due leaf of a large heap says many are due: take them all at once, keeping their order in the array.
        const std::size_t PoppedOneByOne = Queue.size() > 64 && Queue.back().ExpireTime <= Now ? 0 : 32;
        while (!Queue.empty() && Queue.front().ExpireTime <= Now && DueRun.size() < PoppedOneByOne)
        {
            std::pop_heap(Queue.begin(), Queue.end(), FiresAfter);
            DueRun.push_back(Queue.back());
            Queue.pop_back();
        }
        if (Queue.empty() || Queue.front().ExpireTime > Now)
        {
            return;
        }
        // Everything left in the queue comes after what was popped, so the rest sorted follows it.
        const std::size_t SortedFrom = DueRun.size();
        // Kept in the heap's order: timers re-armed in firing order leave it sorted, and then there is nothing to sort.
        std::size_t Kept = 0;
        for (const FQueueEntry& Entry : Queue)
        {
            if (Entry.ExpireTime <= Now)
            {
                DueRun.push_back(Entry);
            }
            else
            {
                Queue[Kept++] = Entry;
            }
        }
        Queue.resize(Kept);
        std::make_heap(Queue.begin(), Queue.end(), FiresAfter);
        const auto FiresBefore = [](const FQueueEntry& A, const FQueueEntry& B) { return FiresAfter(B, A); };
        const auto Unsorted = DueRun.begin() + static_cast<std::ptrdiff_t>(SortedFrom);
        if (!std::is_sorted(Unsorted, DueRun.end(), FiresBefore))
        {
            std::sort(Unsorted, DueRun.end(), FiresBefore);
        }
    }

    /**
     * The earliest current entry due by now, from the run taken or the queue (which gets the timers armed, re-armed
     * or unpaused meanwhile), as one queue would give it; null when none is due.
     */
    FTimerData* NextDue(FQueueEntry& OutEntry)
    {
        for (;;)
        {
            const bool bQueueDue = !Queue.empty() && Queue.front().ExpireTime <= Now;
            if (DueRunNext < DueRun.size() && (!bQueueDue || !FiresAfter(DueRun[DueRunNext], Queue.front())))
            {
                OutEntry = DueRun[DueRunNext++];
            }
            else if (bQueueDue)
            {
                std::pop_heap(Queue.begin(), Queue.end(), FiresAfter);
                OutEntry = Queue.back();
                Queue.pop_back();
            }
            else
            {
                return nullptr;
            }
            if (FTimerData* Timer = CurrentTimerOf(OutEntry))
            {
                return Timer;
            }
        }
    }

    void Tick(float DeltaTime)
    {
        Now += static_cast<double>(DeltaTime);
        const uint64 LastEligibleId = LastAssignedId;
        // Timers armed during this Tick wait for the next one, even when already due.
        std::vector<FQueueEntry> ArmedThisTick;
        TakeDueRun();
        FQueueEntry Entry;
        while (FTimerData* Timer = NextDue(Entry))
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
        DueRun.clear();
        DueRunNext = 0;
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
        Slots.clear();
        FreeSlots.clear();
        NumTimers = 0;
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
    return State->NumTimers;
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
