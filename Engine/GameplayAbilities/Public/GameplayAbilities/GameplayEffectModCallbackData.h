#pragma once

class UAbilitySystemComponent;
struct FGameplayEffectSpec;
struct FGameplayModifierEvaluatedData;

/**
 * What an attribute set's execution hooks see for one executed modifier: the effect spec, the evaluated modifier
 * (PreGameplayEffectExecute may change it) and the target component. Lives for the duration of the hooks.
 */
struct FGameplayEffectModCallbackData
{
    FGameplayEffectModCallbackData(const FGameplayEffectSpec& InEffectSpec,
                                   FGameplayModifierEvaluatedData& InEvaluatedData, UAbilitySystemComponent& InTarget)
        : EffectSpec(InEffectSpec)
        , EvaluatedData(InEvaluatedData)
        , Target(InTarget)
    {
    }

    const FGameplayEffectSpec& EffectSpec;
    FGameplayModifierEvaluatedData& EvaluatedData;
    UAbilitySystemComponent& Target;
};
