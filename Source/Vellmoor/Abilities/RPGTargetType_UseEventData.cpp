/*
 * Takes the target from the event that triggered the ability, adding at most one: a hit result
 * wins over the target actor, and an event with neither adds nothing.
 */
#include "Abilities/RPGTargetType_UseEventData.h"

#include "CoreUObject/Registration.h"
#include "Engine/Collision/HitResult.h"
#include "GameplayAbilities/GameplayEventData.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGTargetType_UseEventData, VELLMOOR_PACKAGE)

URPGTargetType_UseEventData::URPGTargetType_UseEventData(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void URPGTargetType_UseEventData::GetTargets_Implementation(ARPGCharacterBase*, AActor*, FGameplayEventData EventData,
                                                            TArray<FHitResult>& OutHitResults,
                                                            TArray<AActor*>& OutActors) const
{
    const FHitResult* FoundHit = EventData.ContextHandle.GetHitResult();
    if (FoundHit)
    {
        OutHitResults.Add(*FoundHit);
    }
    else if (EventData.Target)
    {
        // The event holds its target as const, but the output array needs a mutable pointer.
        OutActors.Add(const_cast<AActor*>(EventData.Target));
    }
}
