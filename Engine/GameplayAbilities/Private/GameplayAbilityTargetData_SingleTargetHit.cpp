/*
 * Yields the hit result's actor as the single target, or no target when that actor is not valid.
 */
#include "GameplayAbilities/GameplayAbilityTargetData_SingleTargetHit.h"

TArray<TWeakObjectPtr<AActor>> FGameplayAbilityTargetData_SingleTargetHit::GetActors() const
{
    TArray<TWeakObjectPtr<AActor>> Actors;
    if (HitResult.Actor.IsValid())
    {
        Actors.Add(HitResult.Actor);
    }
    return Actors;
}
