#pragma once

#include "CoreUObject/SubclassOf.h"
#include "GameplayAbilities/GameplayEffectExecutionScopedModifierInfo.h"

class UGameplayEffectExecutionCalculation;

/** One execution of a gameplay effect: the calculation class to run and the modifiers scoped to its captures. */
struct FGameplayEffectExecutionDefinition
{
    DECLARE_STRUCT(FGameplayEffectExecutionDefinition)

public:
    /** The calculation whose class default object runs when the effect executes; unset runs nothing. */
    TSubclassOf<UGameplayEffectExecutionCalculation> CalculationClass;
    TArray<FGameplayEffectExecutionScopedModifierInfo> CalculationModifiers;

    /**
     * Appends every capture this execution needs: the calculation's RelevantAttributesToCapture, then the captures
     * named by CalculationModifiers. Duplicates are kept out.
     */
    void GetAttributeCaptureDefinitions(TArray<FGameplayEffectAttributeCaptureDefinition>& OutCaptureDefs) const;

    static void BindReflection(TStructBinder<FGameplayEffectExecutionDefinition>& B);
};
