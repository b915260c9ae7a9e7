#pragma once

#include "CoreUObject/Registration.h"
#include "GameplayAbilities/GameplayEffectAttributeCaptureDefinition.h"

struct FGameplayEffectCustomExecutionParameters;
struct FGameplayEffectCustomExecutionOutput;

/**
 * A calculation an effect runs when it executes (instant effects only): it reads captured attributes through the
 * execution parameters and emits output modifiers. The ability system component raises Execute on the class
 * default object; subclasses override Execute_Implementation natively, content overrides Execute.
 */
class UGameplayEffectExecutionCalculation : public UObject
{
    DECLARE_CLASS(UGameplayEffectExecutionCalculation, UObject)

public:
    explicit UGameplayEffectExecutionCalculation(
        const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The captures this calculation reads; effects that use it capture them when their specs are made and applied. */
    const TArray<FGameplayEffectAttributeCaptureDefinition>& GetAttributeCaptureDefinitions() const
    {
        return RelevantAttributesToCapture;
    }

    /** Runs the calculation through the reflection, so that a content override is seen. */
    void Execute(const FGameplayEffectCustomExecutionParameters& ExecutionParams,
                 FGameplayEffectCustomExecutionOutput& OutExecutionOutput) const;
    /** The native default: emits nothing. */
    virtual void Execute_Implementation(const FGameplayEffectCustomExecutionParameters& ExecutionParams,
                                        FGameplayEffectCustomExecutionOutput& OutExecutionOutput) const;

    static void BindReflection(TClassBinder<UGameplayEffectExecutionCalculation>& B);

protected:
    /** Filled by subclass constructors. */
    TArray<FGameplayEffectAttributeCaptureDefinition> RelevantAttributesToCapture;
};
