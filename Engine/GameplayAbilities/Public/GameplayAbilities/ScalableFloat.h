#pragma once

#include "CoreUObject/Registration.h"

/** One key of a scalable float's level curve: at Level the value is multiplied by Scale. */
struct FScalableFloatLevelKey
{
    DECLARE_STRUCT(FScalableFloatLevelKey)

public:
    float Level = 0.0f;
    float Scale = 1.0f;

    bool operator==(const FScalableFloatLevelKey& Other) const { return Level == Other.Level && Scale == Other.Scale; }

    static void BindReflection(TStructBinder<FScalableFloatLevelKey>& B);
};

/**
 * A magnitude that scales with a level: Value times the level curve's scale at that level. Without a curve the
 * magnitude is Value at every level. The curve interpolates linearly between its keys (which must be listed in
 * increasing level order) and holds its first and last scale beyond its ends.
 */
struct FScalableFloat
{
    DECLARE_STRUCT(FScalableFloat)

public:
    FScalableFloat() = default;
    FScalableFloat(float InValue)
        : Value(InValue)
    {
    }
    FScalableFloat(float InValue, TArray<FScalableFloatLevelKey> InCurve)
        : Value(InValue)
        , Curve(std::move(InCurve))
    {
    }

    float GetValueAtLevel(float Level) const;

    bool operator==(const FScalableFloat& Other) const { return Value == Other.Value && Curve == Other.Curve; }

    float Value = 0.0f;
    /** Empty: no scaling. */
    TArray<FScalableFloatLevelKey> Curve;

    static void BindReflection(TStructBinder<FScalableFloat>& B);

private:
    float EvaluateCurve(float Level) const;
};
