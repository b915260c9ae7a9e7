/*
 * Stores chosen targets in the form that effect application takes, and exposes targets and effect
 * specs to the reflection. Two hits and three actors become three entries: one per hit and one for
 * all the actors.
 */
#include "Abilities/RPGGameplayEffectContainerSpec.h"

#include "CoreUObject/Registration.h"
#include "Engine/Collision/HitResult.h"
#include "Engine/GameFramework/Actor.h"
#include "GameplayAbilities/GameplayAbilityTargetData_ActorArray.h"
#include "GameplayAbilities/GameplayAbilityTargetData_SingleTargetHit.h"
#include "Vellmoor.h"

IMPLEMENT_STRUCT(FRPGGameplayEffectContainerSpec, VELLMOOR_PACKAGE)

void FRPGGameplayEffectContainerSpec::BindReflection(TStructBinder<FRPGGameplayEffectContainerSpec>& Binder)
{
    constexpr EPropertyFlags Flags = EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadOnlyAccess;
    VM_STRUCT_PROPERTY(Binder, TargetData, Flags);
    VM_STRUCT_PROPERTY(Binder, TargetGameplayEffectSpecs, Flags);
}

void FRPGGameplayEffectContainerSpec::AppendTargets(const TArray<FHitResult>& HitResults,
                                                    const TArray<AActor*>& TargetActors)
{
    for (const FHitResult& Hit : HitResults)
    {
        // The handle takes ownership of the new entry, so nothing here deletes it.
        TargetData.Add(new FGameplayAbilityTargetData_SingleTargetHit(Hit));
    }
    if (TargetActors.Num() > 0)
    {
        auto* ActorArray = new FGameplayAbilityTargetData_ActorArray();
        for (AActor* Actor : TargetActors)
        {
            // Weak pointers let an actor be destroyed between targeting and applying without
            // leaving a dangling pointer.
            ActorArray->TargetActorArray.Add(TWeakObjectPtr<AActor>(Actor));
        }
        TargetData.Add(ActorArray);
    }
}
