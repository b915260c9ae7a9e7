/*
 * Plays one montage through time: Advance moves the position, starts the blend-out near the end
 * and finally ends the instance, while Stop starts the blend-out on request. The flags go one way,
 * to stopped and then to ended. Stop and End queue their events on the owning UAnimInstance
 * instead of calling handlers.
 */
#include "Engine/Animation/AnimMontageInstance.h"

#include "Core/MathUtility.h"
#include "Engine/Animation/AnimInstance.h"
#include "Engine/Animation/AnimMontage.h"

namespace
{
// Frame times add up in 32-bit floats; a boundary reached within this many seconds counts as reached.
constexpr float TimeTolerance = KINDA_SMALL_NUMBER;
} // namespace

FAnimMontageInstance::FAnimMontageInstance(UAnimInstance& InAnimInstance, UAnimMontage& InMontage, float InPlayRate)
    : Montage(&InMontage)
    , AnimInstance(&InAnimInstance)
    , PlayRate(InPlayRate)
{
}

void FAnimMontageInstance::SetPosition(float InPosition)
{
    Position = Montage ? FMath::Clamp(InPosition, 0.0f, Montage->GetPlayLength()) : 0.0f;
}

float FAnimMontageInstance::TimeToEnd() const
{
    return (Montage->GetPlayLength() - Position) / PlayRate;
}

void FAnimMontageInstance::Stop(float BlendOutTime, bool bInterrupt)
{
    if (bEnded)
    {
        return;
    }
    bInterrupted = bInterrupted || bInterrupt;
    const float NewBlendOutTime = FMath::Max(BlendOutTime, 0.0f);
    if (bStopped)
    {
        // A repeated Stop can only shorten the blend-out and queues no second event: after 0.5, a
        // 0.1 leaves 0.1 and a 1.0 changes nothing.
        BlendOutTimeRemaining = FMath::Min(BlendOutTimeRemaining, NewBlendOutTime);
        return;
    }
    bStopped = true;
    BlendOutTimeRemaining = NewBlendOutTime;
    AnimInstance->QueueMontageEvent(OnMontageBlendingOutStarted, Montage, bInterrupted);
}

void FAnimMontageInstance::Advance(float DeltaSeconds)
{
    if (bEnded)
    {
        return;
    }
    if (!Montage)
    {
        // The montage was destroyed while it played.
        bInterrupted = true;
        End();
        return;
    }
    SetPosition(Position + DeltaSeconds * PlayRate);
    if (bStopped)
    {
        BlendOutTimeRemaining -= DeltaSeconds;
        if (BlendOutTimeRemaining <= TimeTolerance)
        {
            End();
        }
        return;
    }
    const float RemainingTime = TimeToEnd();
    // At rate 2, a 2 s montage with a 0.25 s blend-out starts it at position 1.5, as (2 - 1.5) / 2
    // = 0.25.
    if (RemainingTime <= Montage->GetDefaultBlendOutTime() + TimeTolerance)
    {
        Stop(RemainingTime, false);
        if (RemainingTime <= TimeTolerance)
        {
            End();
        }
    }
}

void FAnimMontageInstance::End()
{
    bStopped = true;
    bEnded = true;
    AnimInstance->QueueMontageEvent(OnMontageEnded, Montage, bInterrupted);
}
