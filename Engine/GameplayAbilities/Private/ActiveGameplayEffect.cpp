/*
 * Derives an active effect's end and remaining time from its start and duration, passing the
 * infinite marker through unchanged.
 */
#include "GameplayAbilities/ActiveGameplayEffect.h"

#include "Core/MathUtility.h"

float FActiveGameplayEffect::GetEndTime() const
{
    const float Duration = GetDuration();
    return Duration == UGameplayEffect::INFINITE_DURATION ? UGameplayEffect::INFINITE_DURATION
                                                          : StartWorldTime + Duration;
}

float FActiveGameplayEffect::GetTimeRemaining(float WorldTime) const
{
    const float Duration = GetDuration();
    // A finite effect never reports less than 0: start 10 and duration 5 leave 3 at time 12 and 0
    // at time 20.
    return Duration == UGameplayEffect::INFINITE_DURATION ? UGameplayEffect::INFINITE_DURATION
                                                          : FMath::Max(0.0f, GetEndTime() - WorldTime);
}
