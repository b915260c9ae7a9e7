/*
 * Base class for custom effect calculations. Execute raises a reflected event, so an override
 * receives the parameters and the output to fill; the native default leaves the output untouched.
 * The attributes listed for capture are gathered when a spec is made, before any execution runs.
 */
#include "GameplayAbilities/GameplayEffectExecutionCalculation.h"

#include "GameplayAbilities/GameplayEffectCustomExecutionOutput.h"
#include "GameplayAbilities/GameplayEffectCustomExecutionParameters.h"

UGameplayEffectExecutionCalculation::UGameplayEffectExecutionCalculation(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UGameplayEffectExecutionCalculation::Execute(const FGameplayEffectCustomExecutionParameters& ExecutionParams,
                                                  FGameplayEffectCustomExecutionOutput& OutExecutionOutput) const
{
    VM_RAISE_EVENT(Execute, ExecutionParams, OutExecutionOutput);
}

void UGameplayEffectExecutionCalculation::Execute_Implementation(const FGameplayEffectCustomExecutionParameters&,
                                                                 FGameplayEffectCustomExecutionOutput&) const
{
}

void UGameplayEffectExecutionCalculation::BindReflection(TClassBinder<UGameplayEffectExecutionCalculation>& B)
{
    VM_PROPERTY(B, RelevantAttributesToCapture, EPropertyFlags::Protected);
    // The names label Execute's parameters in declaration order, so they must follow any change to
    // its signature.
    VM_NATIVE_EVENT(B, Execute, EFunctionFlags::None, "ExecutionParams", "OutExecutionOutput");
}

IMPLEMENT_CLASS(UGameplayEffectExecutionCalculation, "/Script/GameplayAbilities")
