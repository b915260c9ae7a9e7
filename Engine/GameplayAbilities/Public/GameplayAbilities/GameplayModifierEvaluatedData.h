#pragma once

#include "GameplayAbilities/ActiveGameplayEffectHandle.h"
#include "GameplayAbilities/GameplayAttribute.h"
#include "GameplayAbilities/GameplayModOp.h"

/** A modifier with its magnitude worked out, as it is executed on an attribute's base value. */
struct FGameplayModifierEvaluatedData
{
    DECLARE_STRUCT(FGameplayModifierEvaluatedData)

public:
    FGameplayModifierEvaluatedData() = default;
    FGameplayModifierEvaluatedData(const FGameplayAttribute& InAttribute, EGameplayModOp::Type InOp, float InMagnitude,
                                   FActiveGameplayEffectHandle InHandle = FActiveGameplayEffectHandle())
        : Attribute(InAttribute)
        , ModifierOp(InOp)
        , Magnitude(InMagnitude)
        , Handle(InHandle)
        , bIsValid(true)
    {
    }

    FGameplayAttribute Attribute;
    EGameplayModOp::Type ModifierOp = EGameplayModOp::Additive;
    float Magnitude = 0.0f;
    /** The active effect this modifier came from; not valid for an instant effect or an execution's output. */
    FActiveGameplayEffectHandle Handle;
    /** False for a default-made record that carries no modifier. */
    bool IsValid() const { return bIsValid; }

    static void BindReflection(TStructBinder<FGameplayModifierEvaluatedData>& B);

private:
    bool bIsValid = false;
};
