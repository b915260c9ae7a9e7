#pragma once

#include "GameplayAbilities/GameplayAttribute.h"
#include "GameplayAbilities/GameplayModOp.h"
#include "GameplayAbilities/ScalableFloat.h"

/** One modifier of a gameplay effect: the attribute it changes, how, and by what magnitude at the spec's level. */
struct FGameplayModifierInfo
{
    DECLARE_STRUCT(FGameplayModifierInfo)

public:
    FGameplayModifierInfo() = default;
    FGameplayModifierInfo(const FGameplayAttribute& InAttribute, EGameplayModOp::Type InOp,
                          const FScalableFloat& InMagnitude)
        : Attribute(InAttribute)
        , ModifierOp(InOp)
        , ModifierMagnitude(InMagnitude)
    {
    }

    FGameplayAttribute Attribute;
    EGameplayModOp::Type ModifierOp = EGameplayModOp::Additive;
    FScalableFloat ModifierMagnitude;

    static void BindReflection(TStructBinder<FGameplayModifierInfo>& B);
};
