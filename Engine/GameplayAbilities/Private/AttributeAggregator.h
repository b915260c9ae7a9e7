#pragma once

#include "GameplayAbilities/GameplayModOp.h"

/**
 * Combines modifiers onto a base value, the one way the ability system does it for active effects and for the
 * modifiers an execution scopes to a capture. Order: the sum of the additive magnitudes is added to the base, the
 * result is multiplied by the product of the multiplicative magnitudes and divided by the product of the division
 * magnitudes (divisors of 0 are skipped); an override replaces the whole result, and of several the last added wins.
 */
class FAttributeAggregator
{
public:
    void AddMod(EGameplayModOp::Type ModifierOp, float Magnitude);
    float Evaluate(float BaseValue) const;

    /** One modifier executed on a base value, as instant effects and direct modifications do it. */
    static float ExecModOnBaseValue(float BaseValue, EGameplayModOp::Type ModifierOp, float Magnitude);

private:
    float AdditiveSum = 0.0f;
    float MultiplicativeProduct = 1.0f;
    float DivisionProduct = 1.0f;
    bool bHasOverride = false;
    float OverrideValue = 0.0f;
};
