/*
 * Answers a targeting request with the targeting character itself, as an actor and not as a hit,
 * ignoring the avatar and the event.
 */
#include "Abilities/RPGTargetType_UseOwner.h"

#include "Characters/RPGCharacterBase.h"
#include "CoreUObject/Registration.h"
#include "GameplayAbilities/GameplayEventData.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGTargetType_UseOwner, VELLMOOR_PACKAGE)

URPGTargetType_UseOwner::URPGTargetType_UseOwner(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void URPGTargetType_UseOwner::GetTargets_Implementation(ARPGCharacterBase* TargetingCharacter, AActor*,
                                                        FGameplayEventData, TArray<FHitResult>&,
                                                        TArray<AActor*>& OutActors) const
{
    // Converting to AActor* needs the character's full definition, hence its include.
    OutActors.Add(TargetingCharacter);
}
