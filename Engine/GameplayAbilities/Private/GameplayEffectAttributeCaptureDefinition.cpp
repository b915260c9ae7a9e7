/*
 * Describes which attribute to capture, from which side, and whether to snapshot it, and registers
 * that description with reflection.
 */
#include "GameplayAbilities/GameplayEffectAttributeCaptureDefinition.h"

IMPLEMENT_ENUM(EGameplayEffectAttributeCaptureSource, "/Script/GameplayAbilities",
               {"EGameplayEffectAttributeCaptureSource::Source", 0},
               {"EGameplayEffectAttributeCaptureSource::Target", 1})

FString FGameplayEffectAttributeCaptureDefinition::ToSimpleString() const
{
    // A snapshot of a source attribute named Health gives "Attribute: Health, Capture: Source,
    // Snapshot: 1". The empty attribute leaves its name blank, as GetName then returns an empty
    // string.
    return FString::Printf("Attribute: %s, Capture: %s, Snapshot: %d", *AttributeToCapture.GetName(),
                           AttributeSource == EGameplayEffectAttributeCaptureSource::Source ? "Source" : "Target",
                           bSnapshot ? 1 : 0);
}

void FGameplayEffectAttributeCaptureDefinition::BindReflection(
    TStructBinder<FGameplayEffectAttributeCaptureDefinition>& B)
{
    VM_STRUCT_PROPERTY(B, AttributeToCapture, EPropertyFlags::EditDefaultsOnly);
    VM_STRUCT_PROPERTY(B, AttributeSource, EPropertyFlags::EditDefaultsOnly);
    VM_STRUCT_PROPERTY(B, bSnapshot, EPropertyFlags::EditDefaultsOnly);
}

IMPLEMENT_STRUCT(FGameplayEffectAttributeCaptureDefinition, "/Script/GameplayAbilities")
