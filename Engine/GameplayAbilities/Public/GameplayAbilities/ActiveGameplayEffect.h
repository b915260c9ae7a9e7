#pragma once

#include "Engine/Timers/TimerHandle.h"
#include "GameplayAbilities/ActiveGameplayEffectHandle.h"
#include "GameplayAbilities/GameplayEffectSpec.h"
#include "GameplayAbilities/PredictionKey.h"

/** A lasting effect on an ability system component: its own copy of the spec and when it started. */
struct FActiveGameplayEffect
{
    FActiveGameplayEffect() = default;
    FActiveGameplayEffect(FActiveGameplayEffectHandle InHandle, const FGameplayEffectSpec& InSpec,
                          float InStartWorldTime, FPredictionKey InPredictionKey)
        : Handle(InHandle)
        , Spec(InSpec)
        , PredictionKey(InPredictionKey)
        , StartWorldTime(InStartWorldTime)
    {
    }

    FActiveGameplayEffectHandle Handle;
    FGameplayEffectSpec Spec;
    FPredictionKey PredictionKey;
    /** World time in seconds when the effect was applied. */
    float StartWorldTime = 0.0f;
    /** The world timer that ends an effect with a duration. */
    FTimerHandle DurationHandle;

    /** Seconds; INFINITE_DURATION (-1) for an infinite effect. */
    float GetDuration() const { return Spec.GetDuration(); }
    /** World time at which the effect ends; -1 for an infinite effect. */
    float GetEndTime() const;
    /** Seconds left at WorldTime (never below 0); -1 for an infinite effect. */
    float GetTimeRemaining(float WorldTime) const;
};
