/*
 * Calls delegates after a delay, once or repeatedly, on a clock that advances only in Tick. Timers
 * are kept in id order, and ids grow with arming; a handle carries just the id. Tick fires due
 * timers one at a time, earliest first, and searches again after each, because callbacks may
 * change the collection. A firing timer is Executing until its calls are done, then becomes Active
 * again or is erased. A paused timer holds the seconds left, which turn back into a due time when
 * it resumes.
 */
#include "Engine/TimerManager.h"

#include "Core/MathUtility.h"

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool bInLoop,
                             float InFirstDelay)
{
    // The old timer goes before the rate is checked, so passing a rate of 0 simply clears it.
    if (InOutHandle.IsValid())
    {
        ClearTimer(InOutHandle);
    }
    // Written as a negation so that NaN is refused too; InRate <= 0.0f would let it through.
    if (!(InRate > 0.0f))
    {
        InOutHandle.Invalidate();
        return;
    }
    FTimerData Timer;
    Timer.Delegate = InDelegate;
    Timer.Rate = InRate;
    Timer.bLoop = bInLoop;
    // A negative first delay means "use the rate", while 0 makes the timer due at the next Tick.
    // At clock 10 with rate 2, a delay of -1 gives 12 and a delay of 0.5 gives 10.5.
    Timer.ExpireTime = InternalTime + static_cast<double>(InFirstDelay >= 0.0f ? InFirstDelay : InRate);
    const uint64 Id = ++LastAssignedId;
    Timers.emplace(Id, std::move(Timer));
    InOutHandle = FTimerHandle(Id);
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, std::function<void()>&& Callback, float InRate, bool bInLoop,
                             float InFirstDelay)
{
    SetTimer(InOutHandle, FTimerDelegate::CreateLambda(std::move(Callback)), InRate, bInLoop, InFirstDelay);
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
    Timers.erase(InHandle.Handle);
    InHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
    if (!Object)
    {
        return;
    }
    // Handles held by callers are not reset, but their ids find nothing from now on.
    std::erase_if(Timers, [Object](const auto& Entry) { return Entry.second.Delegate.IsBoundToObject(Object); });
}

void FTimerManager::ClearAllTimers()
{
    // The clock and the id counter carry on, so an old handle cannot match a timer armed later.
    Timers.clear();
}

void FTimerManager::PauseTimer(FTimerHandle InHandle)
{
    FTimerData* Timer = FindTimer(InHandle);
    if (!Timer || Timer->Status == ETimerStatus::Paused)
    {
        return;
    }
    if (Timer->Status == ETimerStatus::Executing)
    {
        // Paused from its own callback: a one-shot timer is done anyway, a looping one waits a full period.
        if (!Timer->bLoop)
        {
            Timers.erase(InHandle.Handle);
            return;
        }
        Timer->RemainingWhilePaused = Timer->Rate;
    }
    else
    {
        Timer->RemainingWhilePaused = Timer->ExpireTime - InternalTime;
    }
    Timer->Status = ETimerStatus::Paused;
}

void FTimerManager::UnPauseTimer(FTimerHandle InHandle)
{
    FTimerData* Timer = FindTimer(InHandle);
    if (!Timer || Timer->Status != ETimerStatus::Paused)
    {
        return;
    }
    // A timer due at 12 and paused at 10 has 2 seconds left; resumed at 50, it is due at 52.
    Timer->ExpireTime = InternalTime + Timer->RemainingWhilePaused;
    Timer->Status = ETimerStatus::Active;
}

bool FTimerManager::TimerExists(FTimerHandle InHandle) const
{
    return FindTimer(InHandle) != nullptr;
}

bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
    const FTimerData* Timer = FindTimer(InHandle);
    // A timer running its callback counts as active here, but not as pending in IsTimerPending.
    return Timer && Timer->Status != ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPaused(FTimerHandle InHandle) const
{
    const FTimerData* Timer = FindTimer(InHandle);
    return Timer && Timer->Status == ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPending(FTimerHandle InHandle) const
{
    const FTimerData* Timer = FindTimer(InHandle);
    return Timer && Timer->Status == ETimerStatus::Active;
}

float FTimerManager::GetTimerRate(FTimerHandle InHandle) const
{
    const FTimerData* Timer = FindTimer(InHandle);
    return Timer ? Timer->Rate : -1.0f;
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
    const FTimerData* Timer = FindTimer(InHandle);
    if (!Timer)
    {
        return -1.0f;
    }
    switch (Timer->Status)
    {
    case ETimerStatus::Active:
        return static_cast<float>(Timer->ExpireTime - InternalTime);
    case ETimerStatus::Paused:
        return static_cast<float>(Timer->RemainingWhilePaused);
    case ETimerStatus::Executing:
        break;
    }
    // An executing timer has nothing left to wait, so GetTimerElapsed reports its full rate.
    return 0.0f;
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
    const float Remaining = GetTimerRemaining(InHandle);
    return Remaining < 0.0f ? -1.0f : GetTimerRate(InHandle) - Remaining;
}

void FTimerManager::Tick(float DeltaTime)
{
    InternalTime += static_cast<double>(DeltaTime);
    // Taken before any callback runs, so timers armed during this Tick wait for the next one.
    // Otherwise a callback arming a new timer with no delay each time could keep this loop going
    // forever.
    const uint64 LastEligibleId = LastAssignedId;
    for (uint64 Id = FindNextDueTimer(LastEligibleId); Id != 0; Id = FindNextDueTimer(LastEligibleId))
    {
        FireTimer(Id);
    }
}

uint64 FTimerManager::FindNextDueTimer(uint64 LastEligibleId) const
{
    uint64 BestId = 0;
    double BestTime = 0.0;
    for (const auto& [Id, Timer] : Timers)
    {
        if (Id > LastEligibleId)
        {
            break;
        }
        // Paused and executing timers are passed over, so a nested search cannot pick the one now
        // firing.
        const bool bDue = Timer.Status == ETimerStatus::Active && Timer.ExpireTime <= InternalTime;
        // Ids are visited in ascending order, so a strict comparison keeps arming order among equal expiries.
        if (bDue && (BestId == 0 || Timer.ExpireTime < BestTime))
        {
            BestId = Id;
            BestTime = Timer.ExpireTime;
        }
    }
    return BestId;
}

void FTimerManager::FireTimer(uint64 Id)
{
    FTimerData& Timer = Timers.at(Id);
    // A timer whose delegate is no longer bound is dropped without a call, even if it loops.
    if (!Timer.Delegate.IsBound())
    {
        Timers.erase(Id);
        return;
    }
    Timer.Status = ETimerStatus::Executing;
    // A looping timer catches up on the periods it missed. With rate 1, due at 3 and clock at 5.5,
    // it makes 2 + 1 = 3 calls, and its due time then moves to 6.
    const int32 CallCount =
        Timer.bLoop ? static_cast<int32>((InternalTime - Timer.ExpireTime) / static_cast<double>(Timer.Rate)) + 1 : 1;
    // The callback may arm, clear or pause timers (this one included), so the delegate is copied and the timer
    // looked up again after each call.
    const FTimerDelegate Delegate = Timer.Delegate;
    for (int32 Call = 0; Call < CallCount; ++Call)
    {
        Delegate.ExecuteIfBound();
        const auto It = Timers.find(Id);
        // A missing timer was cleared by the callback, and another status means it was paused.
        // Either way the remaining calls are dropped and the callback's change stands. Setting a
        // new timer on the same handle also ends here, since the new one has its own id.
        if (It == Timers.end() || It->second.Status != ETimerStatus::Executing)
        {
            return;
        }
    }
    FTimerData& After = Timers.at(Id);
    if (After.bLoop)
    {
        // Counting from the old due time rather than from the clock keeps late Ticks from shifting
        // the rhythm.
        After.ExpireTime += static_cast<double>(CallCount) * static_cast<double>(After.Rate);
        After.Status = ETimerStatus::Active;
    }
    else
    {
        Timers.erase(Id);
    }
}

FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle)
{
    const auto It = Timers.find(InHandle.Handle);
    return It == Timers.end() ? nullptr : &It->second;
}

const FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
    const auto It = Timers.find(InHandle.Handle);
    return It == Timers.end() ? nullptr : &It->second;
}
