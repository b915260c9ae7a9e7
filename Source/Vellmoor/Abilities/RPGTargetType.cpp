/*
 * Provides the overridable targeting event and a native default that finds nobody. A caller uses
 * GetTargets, which raises the event by reflection; that runs a content override if there is one,
 * else the virtual GetTargets_Implementation.
 */
#include "Abilities/RPGTargetType.h"

#include "Characters/RPGCharacterBase.h"
#include "CoreUObject/Registration.h"
#include "Engine/Collision/HitResult.h"
#include "GameplayAbilities/GameplayEventData.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGTargetType, VELLMOOR_PACKAGE)

URPGTargetType::URPGTargetType(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void URPGTargetType::BindReflection(TClassBinder<URPGTargetType>& Binder)
{
    VM_NATIVE_EVENT(Binder, GetTargets, EFunctionFlags::Public, "TargetingCharacter", "TargetingActor", "EventData",
                    "OutHitResults", "OutActors");
}

void URPGTargetType::GetTargets(ARPGCharacterBase* TargetingCharacter, AActor* TargetingActor,
                                FGameplayEventData EventData, TArray<FHitResult>& OutHitResults,
                                TArray<AActor*>& OutActors) const
{
    VM_RAISE_EVENT(GetTargets, TargetingCharacter, TargetingActor, EventData, OutHitResults, OutActors);
}

// Leaves both arrays as they were, so a type that overrides nothing adds no targets. Native
// subclasses override this function, not GetTargets.
void URPGTargetType::GetTargets_Implementation(ARPGCharacterBase*, AActor*, FGameplayEventData, TArray<FHitResult>&,
                                               TArray<AActor*>&) const
{
}
