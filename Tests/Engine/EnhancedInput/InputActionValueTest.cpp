/*
 * Checks how an input value holds a type together with up to three axes, and what it gives when
 * read back as another type. One test reads each row of a table through every accessor it covers,
 * and the other checks that equality needs both type and axes to match.
 */
#include "EnhancedInput/InputActionValue.h"

#include <gtest/gtest.h>

namespace
{
// Axes holds what the value should keep, not what was passed in: an Axis2D built from (1, 2, 3)
// expects (1, 2, 0).
struct FValueCase
{
    const char* Description;
    FInputActionValue Value;
    EInputActionValueType Type;
    FVector Axes;
    bool bAsBool;
};

// clang-format off
const FValueCase ValueCases[] = {
    {"default: an off button",              FInputActionValue(),                                                      EInputActionValueType::Boolean, FVector(0.0f, 0.0f, 0.0f),   false},
    {"a pressed button is X = 1",           FInputActionValue(true),                                                  EInputActionValueType::Boolean, FVector(1.0f, 0.0f, 0.0f),   true},
    {"one axis",                            FInputActionValue(-0.5f),                                                 EInputActionValueType::Axis1D,  FVector(-0.5f, 0.0f, 0.0f),  true},
    {"two axes",                            FInputActionValue(FVector2D(0.25f, -1.0f)),                               EInputActionValueType::Axis2D,  FVector(0.25f, -1.0f, 0.0f), true},
    {"three axes",                          FInputActionValue(FVector(1.0f, 2.0f, 3.0f)),                             EInputActionValueType::Axis3D,  FVector(1.0f, 2.0f, 3.0f),   true},
    {"a typed value drops unused axes",     FInputActionValue(EInputActionValueType::Axis2D, FVector(1.0f, 2.0f, 3.0f)), EInputActionValueType::Axis2D,  FVector(1.0f, 2.0f, 0.0f),   true},
    {"a button from any X is 0 or 1",       FInputActionValue(EInputActionValueType::Boolean, FVector(-0.2f, 5.0f, 0.0f)), EInputActionValueType::Boolean, FVector(1.0f, 0.0f, 0.0f), true},
    {"a zero axis reads as off",            FInputActionValue(0.0f),                                                  EInputActionValueType::Axis1D,  FVector(0.0f, 0.0f, 0.0f),   false},
};
// clang-format on
} // namespace

TEST(InputActionValueTest, KeepsTheAxesOfItsTypeAndReadsThemBack)
{
    for (const FValueCase& Case : ValueCases)
    {
        SCOPED_TRACE(Case.Description);
        const FInputActionValue& Value = Case.Value;
        EXPECT_EQ(Value.GetValueType(), Case.Type);
        EXPECT_EQ(Value.Get<FVector>(), Case.Axes);
        EXPECT_EQ(Value.Get<FVector2D>(), FVector2D(Case.Axes.X, Case.Axes.Y));
        // A read as float gives X whatever the type, so a pressed button reads as 1 and the pair
        // (0.25, -1) as 0.25.
        EXPECT_EQ(Value.Get<float>(), Case.Axes.X);
        // On means nonzero, not positive: -0.5 reads as true, and a button built from X = -0.2 is
        // stored as 1.
        EXPECT_EQ(Value.Get<bool>(), Case.bAsBool);
        EXPECT_EQ(Value[0], Case.Axes.X);
        EXPECT_EQ(Value[1], Case.Axes.Y);
        EXPECT_EQ(Value[2], Case.Axes.Z);
        // One past the last axis reads as 0 instead of failing.
        EXPECT_EQ(Value[3], 0.0f);
    }
}

TEST(InputActionValueTest, EqualityNeedsTheSameTypeAndAxes)
{
    // Axis1D drops the two 9s, so both sides hold (1, 0, 0) with the same type.
    EXPECT_EQ(FInputActionValue(1.0f), FInputActionValue(EInputActionValueType::Axis1D, FVector(1.0f, 9.0f, 9.0f)));
    EXPECT_FALSE(FInputActionValue(1.0f) == FInputActionValue(true)) << "same X, other type";
    EXPECT_FALSE(FInputActionValue(FVector2D(1.0f, 2.0f)) == FInputActionValue(FVector2D(1.0f, 2.5f)));
}
