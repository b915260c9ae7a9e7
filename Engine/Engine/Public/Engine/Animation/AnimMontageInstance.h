#pragma once

#include "Core/CoreTypes.h"
#include "CoreUObject/Delegate.h"

class UAnimInstance;
class UAnimMontage;

/** Called when a montage instance starts to blend out: the montage, and whether it was interrupted. */
DECLARE_DELEGATE_TwoParams(FOnMontageBlendingOutStarted, UAnimMontage*, bool);
/** Called when a montage instance has ended: the montage, and whether it was interrupted. */
DECLARE_DELEGATE_TwoParams(FOnMontageEnded, UAnimMontage*, bool);

/**
 * One playing of a montage on an animation instance. It plays, is stopped (it blends out: naturally near its end,
 * or interrupted by Montage_Stop or by another montage), then ends. Its two delegates are read when the event is
 * queued, so unbinding them before a stop silences that stop. Owned by the animation instance; a pointer to it
 * lasts until the instance ends.
 */
struct FAnimMontageInstance
{
    FAnimMontageInstance(UAnimInstance& InAnimInstance, UAnimMontage& InMontage, float InPlayRate);

    UAnimMontage* Montage = nullptr;
    FOnMontageBlendingOutStarted OnMontageBlendingOutStarted;
    FOnMontageEnded OnMontageEnded;

    /** Not stopped: playing and not yet blending out. */
    bool IsActive() const { return !bStopped && !bEnded; }
    bool IsStopped() const { return bStopped; }
    bool HasEnded() const { return bEnded; }
    bool WasInterrupted() const { return bInterrupted; }
    /** Seconds into the montage's timeline. */
    float GetPosition() const { return Position; }
    void SetPosition(float InPosition);
    float GetPlayRate() const { return PlayRate; }

    /**
     * Starts blending out over BlendOutTime seconds (0 ends it at the next update) and queues the blending-out
     * event. Once stopped, a later stop only shortens the blend; an interruption is never undone.
     */
    void Stop(float BlendOutTime, bool bInterrupt = true);
    /** Moves the timeline on by DeltaSeconds of world time: starts the natural blend-out, or ends the instance. */
    void Advance(float DeltaSeconds);

private:
    void End();
    /** Seconds of world time until the timeline reaches its end. */
    float TimeToEnd() const;

    UAnimInstance* AnimInstance = nullptr;
    float Position = 0.0f;
    float PlayRate = 1.0f;
    float BlendOutTimeRemaining = 0.0f;
    bool bStopped = false;
    bool bInterrupted = false;
    bool bEnded = false;
};
