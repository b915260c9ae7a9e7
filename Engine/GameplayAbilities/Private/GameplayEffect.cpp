/*
 * Registers the effect asset class and its duration policies, and gathers the attribute captures
 * its executions need. The reflected fields are editable on class defaults only, so they describe
 * the effect itself and not one application of it.
 */
#include "GameplayAbilities/GameplayEffect.h"

IMPLEMENT_ENUM(EGameplayEffectDurationType, "/Script/GameplayAbilities", {"EGameplayEffectDurationType::Instant", 0},
               {"EGameplayEffectDurationType::Infinite", 1}, {"EGameplayEffectDurationType::HasDuration", 2})

UGameplayEffect::UGameplayEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UGameplayEffect::GetAttributeCaptureDefinitions(
    TArray<FGameplayEffectAttributeCaptureDefinition>& OutCaptureDefs) const
{
    // Only executions contribute; Modifiers ask for no captures here. Each execution adds with
    // AddUnique, so an attribute wanted by two executions in the same way is listed once.
    for (const FGameplayEffectExecutionDefinition& Execution : Executions)
    {
        Execution.GetAttributeCaptureDefinitions(OutCaptureDefs);
    }
}

void UGameplayEffect::BindReflection(TClassBinder<UGameplayEffect>& B)
{
    VM_PROPERTY(B, DurationPolicy, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, DurationMagnitude, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, Modifiers, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, Executions, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, InheritableGameplayEffectTags, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, InheritableOwnedTagsContainer, EPropertyFlags::EditDefaultsOnly);
}

IMPLEMENT_CLASS(UGameplayEffect, "/Script/GameplayAbilities")
