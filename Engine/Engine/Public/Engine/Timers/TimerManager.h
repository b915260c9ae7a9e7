#pragma once

#include "CoreUObject/Delegate.h"
#include "Engine/Timers/TimerHandle.h"

#include <functional>
#include <memory>

/** What a timer calls: a no-argument delegate; bind it with CreateUObject (payload allowed) or CreateLambda. */
using FTimerDelegate = TDelegate<void()>;

/**
 * The timers of one world, ticked by the world at the start of its frame, on the game thread.
 *
 * Timing: the manager keeps its own clock (double precision), advanced by each Tick. A timer armed with delay D
 * when the clock reads T is due at T + D and fires in the first Tick after which the clock is at or past that
 * time. Within one Tick due timers fire earliest expiry first; equal expiries fire in the order they were armed.
 * A timer armed while the manager ticks (from a timer's callback) never fires in that same Tick.
 *
 * Looping: a looping timer that is due is called once per whole period that has elapsed (several calls in one
 * Tick when the period is shorter than the frame), one call after another, then rescheduled by that many periods.
 *
 * A timer whose delegate is not bound when it comes due (its object was destroyed, or it was never bound) is
 * removed without a call.
 *
 * Cost: a Tick costs O(log n) per timer fired and nothing per timer waiting; ClearAllTimersForObject costs the
 * object's own timers.
 */
class FTimerManager
{
public:
    FTimerManager();
    ~FTimerManager();
    FTimerManager(const FTimerManager&) = delete;
    FTimerManager& operator=(const FTimerManager&) = delete;

    /** Advances the clock by DeltaTime seconds and fires the timers that have come due. */
    void Tick(float DeltaTime);

    /**
     * Arms a timer calling Delegate after InFirstDelay seconds (the rate when InFirstDelay is below 0), then every
     * InRate seconds when bInLoop. A handle that still names a timer has that timer cleared first, so arming a
     * handle again replaces its timer. A rate not above 0 arms nothing and invalidates the handle.
     */
    void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool bInLoop,
                  float InFirstDelay = -1.0f);

    /** SetTimer calling Method on Object; the binding is weak, so a destroyed Object is never called. */
    template <typename UserClass>
    void SetTimer(FTimerHandle& InOutHandle, UserClass* Object, void (UserClass::*Method)(), float InRate,
                  bool bInLoop = false, float InFirstDelay = -1.0f)
    {
        SetTimer(InOutHandle, FTimerDelegate::CreateUObject(Object, Method), InRate, bInLoop, InFirstDelay);
    }
    template <typename UserClass>
    void SetTimer(FTimerHandle& InOutHandle, const UserClass* Object, void (UserClass::*Method)() const, float InRate,
                  bool bInLoop = false, float InFirstDelay = -1.0f)
    {
        SetTimer(InOutHandle, FTimerDelegate::CreateUObject(Object, Method), InRate, bInLoop, InFirstDelay);
    }
    /** SetTimer with a plain callable; it is bound to no object, so only ClearTimer stops it. */
    void SetTimer(FTimerHandle& InOutHandle, std::function<void()>&& Callback, float InRate, bool bInLoop,
                  float InFirstDelay = -1.0f);

    /** Removes the timer of InHandle (if any) and invalidates the handle. */
    void ClearTimer(FTimerHandle& InHandle);
    /** Removes every timer whose delegate is bound to Object (alive or already destroyed). */
    void ClearAllTimersForObject(const void* Object);

    /** Stops the timer's countdown, keeping its remaining time. */
    void PauseTimer(FTimerHandle InHandle);
    /** Resumes a paused timer; it is due its remaining time from now. */
    void UnPauseTimer(FTimerHandle InHandle);

    /** The timer exists (waiting, paused or running its callback). */
    bool TimerExists(FTimerHandle InHandle) const;
    /** The timer exists and is not paused. */
    bool IsTimerActive(FTimerHandle InHandle) const;
    bool IsTimerPaused(FTimerHandle InHandle) const;
    /** The timer waits to fire: it exists, is not paused and is not running its callback now. */
    bool IsTimerPending(FTimerHandle InHandle) const;
    /** The timer's rate in seconds, or -1 when it does not exist. */
    float GetTimerRate(FTimerHandle InHandle) const;
    /** Seconds since the timer was armed (or last fired, when looping), or -1 when it does not exist. */
    float GetTimerElapsed(FTimerHandle InHandle) const;
    /** Seconds until the timer fires, or -1 when it does not exist. */
    float GetTimerRemaining(FTimerHandle InHandle) const;

    /** Removes every timer (the world does this when it is torn down). */
    void ClearAllTimers();
    /** The number of timers that exist, for diagnostics and tests. */
    int32 GetNumTimers() const;
    /** The manager's clock in seconds: the sum of the ticks' delta times. */
    double GetTime() const;

private:
    /** The timers, their queue by due time and their index by bound object; defined with the manager's code. */
    struct FState;
    std::unique_ptr<FState> State;
};
