#pragma once

#include "CoreUObject/WeakObjectPtr.h"
#include "GameplayAbilities/AggregatorEvaluateParameters.h"
#include "GameplayAbilities/GameplayEffectExecutionScopedModifierInfo.h"

class UAbilitySystemComponent;
struct FGameplayEffectSpec;

/**
 * What an execution calculation may read: the executing spec, the source and target components, and its
 * captured attributes. Made by the ability system component for one call; the spec outlives it.
 */
struct FGameplayEffectCustomExecutionParameters
{
    FGameplayEffectCustomExecutionParameters() = default;
    FGameplayEffectCustomExecutionParameters(const FGameplayEffectSpec& InOwningSpec,
                                             const TArray<FGameplayEffectExecutionScopedModifierInfo>& InScopedMods,
                                             UAbilitySystemComponent* InTargetAbilityComponent);

    const FGameplayEffectSpec& GetOwningSpec() const;
    UAbilitySystemComponent* GetTargetAbilitySystemComponent() const;
    /** The instigator's component, as the spec's context names it; may be null. */
    UAbilitySystemComponent* GetSourceAbilitySystemComponent() const;

    /**
     * The value of InCaptureDef: the captured attribute's current value (the snapshot for a snapshot source
     * capture) with the execution's CalculationModifiers scoped to that capture aggregated onto it, their
     * magnitudes at the spec's level. False, with OutMagnitude untouched, when the effect does not capture
     * InCaptureDef or the captured component has no such attribute. The evaluation tags are accepted for the
     * engine's signature; scoped modifiers here carry no tag requirements.
     */
    bool AttemptCalculateCapturedAttributeMagnitude(const FGameplayEffectAttributeCaptureDefinition& InCaptureDef,
                                                    const FAggregatorEvaluateParameters& InEvalParams,
                                                    float& OutMagnitude) const;

private:
    bool ReadCapturedBaseValue(const FGameplayEffectAttributeCaptureDefinition& InCaptureDef, float& OutValue) const;

    const FGameplayEffectSpec* OwningSpec = nullptr;
    /** The execution definition's, which outlives the call like the spec; null for none. */
    const TArray<FGameplayEffectExecutionScopedModifierInfo>* ScopedModifiers = nullptr;
    TWeakObjectPtr<UAbilitySystemComponent> TargetAbilitySystemComponent;
};
