/*
 * Turns the effect containers set up in content into ready specs and applies them.
 * ApplyEffectContainer runs the whole path: look up the container by tag, choose targets and make
 * the effect specs, then apply them. The two halves can also be called apart, so a spec can be
 * made at one moment and applied at another. No step keeps state on the ability; the returned spec
 * carries everything from making to applying.
 */
#include "Abilities/RPGGameplayAbility.h"

#include "Abilities/RPGAbilitySystemComponent.h"
#include "Abilities/RPGTargetType.h"
#include "Characters/RPGCharacterBase.h"
#include "Engine/Collision/HitResult.h"
#include "GameplayAbilities/GameplayEventData.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGGameplayAbility, VELLMOOR_PACKAGE)

URPGGameplayAbility::URPGGameplayAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void URPGGameplayAbility::BindReflection(TClassBinder<URPGGameplayAbility>& Binder)
{
    VM_PROPERTY(Binder, EffectContainerMap, EPropertyFlags::EditDefaultsOnly | EPropertyFlags::BlueprintReadOnlyAccess);

    // Virtual as well as callable, so a native subclass can replace one step and the others will
    // call its version.
    constexpr EFunctionFlags Callable = EFunctionFlags::BlueprintCallable | EFunctionFlags::Virtual;
    VM_FUNCTION(Binder, MakeEffectContainerSpecFromContainer, Callable, "Container", "EventData",
                "OverrideGameplayLevel");
    VM_FUNCTION(Binder, MakeEffectContainerSpec, Callable, "ContainerTag", "EventData", "OverrideGameplayLevel");
    VM_FUNCTION(Binder, ApplyEffectContainerSpec, Callable, "ContainerSpec");
    VM_FUNCTION(Binder, ApplyEffectContainer, Callable, "ContainerTag", "EventData", "OverrideGameplayLevel");
}

FRPGGameplayEffectContainerSpec URPGGameplayAbility::MakeEffectContainerSpecFromContainer(
    const FRPGGameplayEffectContainer& Container, const FGameplayEventData& EventData, int32 OverrideGameplayLevel)
{
    FRPGGameplayEffectContainerSpec ReturnSpec;
    // The owner supplies the ability system component; the avatar read further down is the actor
    // that acts in the world. The two can differ, and the target type receives both. The owner's
    // cast gives null when it is not an ARPGCharacterBase, and that null is passed on.
    AActor* OwningActor = GetOwningActorFromActorInfo();
    ARPGCharacterBase* TargetingCharacter = Cast<ARPGCharacterBase>(OwningActor);
    URPGAbilitySystemComponent* OwningComponent = URPGAbilitySystemComponent::FindFromActor(OwningActor, false);
    if (!OwningComponent)
    {
        return ReturnSpec;
    }

    // A container without a target type still gets its effect specs below, just no target data.
    if (const URPGTargetType* TargetType = Container.TargetType.GetDefaultObject())
    {
        AActor* TargetingActor = GetAvatarActorFromActorInfo();
        TArray<FHitResult> HitResults;
        TArray<AActor*> TargetActors;
        TargetType->GetTargets(TargetingCharacter, TargetingActor, EventData, HitResults, TargetActors);
        ReturnSpec.AppendTargets(HitResults, TargetActors);
    }

    // Only -1 selects the ability's own level. With an ability at level 3, -1 gives 3, while an
    // override of 0 gives 0.
    const int32 Level = OverrideGameplayLevel == -1 ? GetAbilityLevel() : OverrideGameplayLevel;
    for (const TSubclassOf<UGameplayEffect>& EffectClass : Container.TargetGameplayEffectClasses)
    {
        // Attributes captured from the attacker at spec creation, such as AttackPower and Damage
        // in the damage formula, are fixed here. DefensePower is read later, when the effect
        // executes.
        ReturnSpec.TargetGameplayEffectSpecs.Add(
            MakeOutgoingGameplayEffectSpec(EffectClass, static_cast<float>(Level)));
    }
    return ReturnSpec;
}

FRPGGameplayEffectContainerSpec URPGGameplayAbility::MakeEffectContainerSpec(FGameplayTag ContainerTag,
                                                                             const FGameplayEventData& EventData,
                                                                             int32 OverrideGameplayLevel)
{
    const FRPGGameplayEffectContainer* FoundContainer = EffectContainerMap.Find(ContainerTag);
    // An unknown tag is not an error: the empty spec makes ApplyEffectContainerSpec loop zero
    // times and return no handles.
    if (!FoundContainer)
    {
        return FRPGGameplayEffectContainerSpec();
    }
    return MakeEffectContainerSpecFromContainer(*FoundContainer, EventData, OverrideGameplayLevel);
}

TArray<FActiveGameplayEffectHandle>
URPGGameplayAbility::ApplyEffectContainerSpec(const FRPGGameplayEffectContainerSpec& ContainerSpec)
{
    TArray<FActiveGameplayEffectHandle> AllEffects;
    for (const FGameplayEffectSpecHandle& SpecHandle : ContainerSpec.TargetGameplayEffectSpecs)
    {
        // One call covers all the target data, so the handles of the first effect come before
        // those of the second.
        AllEffects.Append(K2_ApplyGameplayEffectSpecToTarget(SpecHandle, ContainerSpec.TargetData));
    }
    return AllEffects;
}

TArray<FActiveGameplayEffectHandle> URPGGameplayAbility::ApplyEffectContainer(FGameplayTag ContainerTag,
                                                                              const FGameplayEventData& EventData,
                                                                              int32 OverrideGameplayLevel)
{
    const FRPGGameplayEffectContainerSpec Spec =
        MakeEffectContainerSpec(ContainerTag, EventData, OverrideGameplayLevel);
    return ApplyEffectContainerSpec(Spec);
}
