/*
 * Computes a value that can scale with level: the base value alone when there is no curve,
 * otherwise the base value times a scale interpolated linearly between level keys.
 */
#include "GameplayAbilities/ScalableFloat.h"

void FScalableFloatLevelKey::BindReflection(TStructBinder<FScalableFloatLevelKey>& B)
{
    VM_STRUCT_PROPERTY(B, Level, EPropertyFlags::EditAnywhere);
    VM_STRUCT_PROPERTY(B, Scale, EPropertyFlags::EditAnywhere);
}

IMPLEMENT_STRUCT(FScalableFloatLevelKey, "/Script/GameplayAbilities")

float FScalableFloat::GetValueAtLevel(float Level) const
{
    return Curve.IsEmpty() ? Value : Value * EvaluateCurve(Level);
}

float FScalableFloat::EvaluateCurve(float Level) const
{
    // Needs at least one key, which GetValueAtLevel ensures, and keys in ascending level order.
    // Levels below the first key take its scale.
    if (Level <= Curve[0].Level)
    {
        return Curve[0].Scale;
    }
    for (int32 Index = 1; Index < Curve.Num(); ++Index)
    {
        const FScalableFloatLevelKey& Low = Curve[Index - 1];
        const FScalableFloatLevelKey& High = Curve[Index];
        if (Level <= High.Level)
        {
            // With keys (1, 1.0) and (5, 3.0), level 3 gives Alpha 0.5 and scale 2.0, so a Value
            // of 10 becomes 20. Two keys at the same level cause no division by zero, since Level
            // is already above Low.Level here.
            const float Alpha = (Level - Low.Level) / (High.Level - Low.Level);
            return Low.Scale + (High.Scale - Low.Scale) * Alpha;
        }
    }
    // Past the last key the scale stays flat; it is not extrapolated.
    return Curve.Last().Scale;
}

void FScalableFloat::BindReflection(TStructBinder<FScalableFloat>& B)
{
    VM_STRUCT_PROPERTY(B, Value, EPropertyFlags::EditAnywhere);
    VM_STRUCT_PROPERTY(B, Curve, EPropertyFlags::EditAnywhere);
}

IMPLEMENT_STRUCT(FScalableFloat, "/Script/GameplayAbilities")
