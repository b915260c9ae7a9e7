#include "AttributeAggregator.h"

#include "Core/MathUtility.h"

void FAttributeAggregator::AddMod(EGameplayModOp::Type ModifierOp, float Magnitude)
{
    switch (ModifierOp)
    {
    case EGameplayModOp::Additive:
        AdditiveSum += Magnitude;
        break;
    case EGameplayModOp::Multiplicitive:
        MultiplicativeProduct *= Magnitude;
        break;
    case EGameplayModOp::Division:
        if (!FMath::IsNearlyZero(Magnitude))
        {
            DivisionProduct *= Magnitude;
        }
        break;
    case EGameplayModOp::Override:
        bHasOverride = true;
        OverrideValue = Magnitude;
        break;
    default:
        break;
    }
}

float FAttributeAggregator::Evaluate(float BaseValue) const
{
    if (bHasOverride)
    {
        return OverrideValue;
    }
    // Multiplying or dividing by exactly 1 gives the value itself, so skipping those keeps every result; most
    // attributes have no such modifier, and the division is the slow part of an evaluation.
    float Value = BaseValue + AdditiveSum;
    if (MultiplicativeProduct != 1.0f)
    {
        Value *= MultiplicativeProduct;
    }
    if (DivisionProduct != 1.0f)
    {
        Value /= DivisionProduct;
    }
    return Value;
}

float FAttributeAggregator::ExecModOnBaseValue(float BaseValue, EGameplayModOp::Type ModifierOp, float Magnitude)
{
    FAttributeAggregator Single;
    Single.AddMod(ModifierOp, Magnitude);
    return Single.Evaluate(BaseValue);
}
