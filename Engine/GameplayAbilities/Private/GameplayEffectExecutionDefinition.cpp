/*
 * Pairs a calculation class with modifiers scoped to it and reports every attribute capture the
 * two need.
 */
#include "GameplayAbilities/GameplayEffectExecutionDefinition.h"

#include "GameplayAbilities/GameplayEffectExecutionCalculation.h"

void FGameplayEffectExecutionDefinition::GetAttributeCaptureDefinitions(
    TArray<FGameplayEffectAttributeCaptureDefinition>& OutCaptureDefs) const
{
    // The list is read from the class default object, so no instance is made. With no calculation
    // class, only the modifiers below contribute.
    if (const UGameplayEffectExecutionCalculation* Calculation = CalculationClass.GetDefaultObject())
    {
        for (const FGameplayEffectAttributeCaptureDefinition& Definition :
             Calculation->GetAttributeCaptureDefinitions())
        {
            OutCaptureDefs.AddUnique(Definition);
        }
    }
    for (const FGameplayEffectExecutionScopedModifierInfo& ScopedModifier : CalculationModifiers)
    {
        // A modifier's attribute is captured even if the calculation does not list it; AddUnique
        // keeps one entry when both name the same capture.
        OutCaptureDefs.AddUnique(ScopedModifier.CapturedAttribute);
    }
}

void FGameplayEffectExecutionDefinition::BindReflection(TStructBinder<FGameplayEffectExecutionDefinition>& B)
{
    VM_STRUCT_PROPERTY(B, CalculationClass, EPropertyFlags::EditDefaultsOnly);
    VM_STRUCT_PROPERTY(B, CalculationModifiers, EPropertyFlags::EditDefaultsOnly);
}

IMPLEMENT_STRUCT(FGameplayEffectExecutionDefinition, "/Script/GameplayAbilities")
