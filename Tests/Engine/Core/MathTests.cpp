/*
 * Tests constant-speed float interpolation and the turning of vectors by a rotator. Tables of
 * hand-worked rows drive the single-step checks, and a trace names the row that fails. The other
 * tests check rules that single rows can't show: a target reached exactly over many frames, a
 * heading that pitch leaves alone, and turned axes that stay perpendicular and of unit length.
 */
#include "CoreTestPrinters.h"

#include "Core/MathUtility.h"
#include "Core/Rotator.h"
#include "Core/Vector.h"

#include <gtest/gtest.h>

namespace
{
// One frame at 60 per second, about 0.0167, so at speed 1 a distance of 1 takes about sixty steps.
constexpr float FixedDelta = 1.0f / 60.0f;

struct FInterpCase
{
    const char* Label;
    float Current;
    float Target;
    float DeltaTime;
    float Speed;
    float Expected;
};

// The largest step is speed times delta. From 0 towards -5 it is 4 * 0.5 = 2, so the value stops
// at -2. From 0.995 the target is only 0.005 away and the step is about 0.0167, so the result must
// be cut to 1 and not overshoot.
const FInterpCase InterpCases[] = {
    {"steps up by speed times delta", 0.0f, 1.0f, FixedDelta, 1.0f, FixedDelta},
    {"steps down by speed times delta", 1.0f, 0.0f, FixedDelta, 1.0f, 1.0f - FixedDelta},
    {"steps down below zero", 0.0f, -5.0f, 0.5f, 4.0f, -2.0f},
    {"steps up from below zero", -3.0f, 3.0f, 0.25f, 8.0f, -1.0f},
    {"lands on the target when the step is longer", 0.995f, 1.0f, FixedDelta, 1.0f, 1.0f},
    {"lands on the target from above", 1.005f, 1.0f, FixedDelta, 1.0f, 1.0f},
    {"snaps when within 1e-4 even at speed 0", 0.99995f, 1.0f, FixedDelta, 0.0f, 1.0f},
    {"snaps from above", 1.00005f, 1.0f, FixedDelta, 0.0f, 1.0f},
    {"does not move at speed 0 when far", 0.5f, 1.0f, FixedDelta, 0.0f, 0.5f},
    {"stays at the target", 2.0f, 2.0f, FixedDelta, 3.0f, 2.0f},
};
} // namespace

TEST(FMathTest, FInterpConstantToStepsAndReachesTarget)
{
    for (const FInterpCase& Case : InterpCases)
    {
        SCOPED_TRACE(Case.Label);
        EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(Case.Current, Case.Target, Case.DeltaTime, Case.Speed), Case.Expected);
    }
    // Landing on the target must be exact: callers finish a fade by comparing with ==.
    EXPECT_EQ(FMath::FInterpConstantTo(0.99995f, 1.0f, FixedDelta, 0.0f), 1.0f);
    EXPECT_EQ(FMath::FInterpConstantTo(0.995f, 1.0f, FixedDelta, 1.0f), 1.0f);
}

TEST(FMathTest, FInterpConstantToReachesTargetExactlyFrameByFrame)
{
    for (const float Target : {1.0f, 0.0f})
    {
        SCOPED_TRACE(Target);
        // Starts at the other end of the range, 0 for target 1 and 1 for target 0, so both
        // directions are walked.
        float Value = 1.0f - Target;
        int32 Frames = 0;
        // The cap ends the loop if the value never equals the target; the comparison below then
        // fails instead of the test hanging.
        while (Value != Target && Frames < 100)
        {
            const float Next = FMath::FInterpConstantTo(Value, Target, FixedDelta, 1.0f);
            // The factor leaves room for float rounding in the subtraction.
            ASSERT_LE(FMath::Abs(Next - Value), FixedDelta * 1.0001f) << "moved more than one step";
            ASSERT_LE(FMath::Abs(Target - Next), FMath::Abs(Target - Value)) << "moved away from the target";
            Value = Next;
            ++Frames;
        }
        EXPECT_EQ(Value, Target);
        // Sixty steps cover the distance in exact arithmetic; rounding adds up over the frames, so
        // one more or less is accepted.
        EXPECT_GE(Frames, 59);
        EXPECT_LE(Frames, 61);
    }
}

namespace
{
struct FRotateCase
{
    FRotator Rotation;
    FVector Input;
    FVector Expected;
};

// The rotator takes pitch, yaw and roll in degrees. A yaw of 90 sends X to Y and Y to -X and
// leaves Z alone; a pitch of 90 lifts X to Z.
const FRotateCase RotateCases[] = {
    {FRotator(0.0f, 90.0f, 0.0f), FVector(1.0f, 0.0f, 0.0f), FVector(0.0f, 1.0f, 0.0f)},
    {FRotator(0.0f, 90.0f, 0.0f), FVector(0.0f, 1.0f, 0.0f), FVector(-1.0f, 0.0f, 0.0f)},
    {FRotator(0.0f, 90.0f, 0.0f), FVector(0.0f, 0.0f, 1.0f), FVector(0.0f, 0.0f, 1.0f)},
    {FRotator(0.0f, -90.0f, 0.0f), FVector(1.0f, 0.0f, 0.0f), FVector(0.0f, -1.0f, 0.0f)},
    {FRotator(0.0f, 180.0f, 0.0f), FVector(2.0f, 3.0f, 4.0f), FVector(-2.0f, -3.0f, 4.0f)},
    {FRotator(90.0f, 0.0f, 0.0f), FVector(1.0f, 0.0f, 0.0f), FVector(0.0f, 0.0f, 1.0f)},
    {FRotator(0.0f, 0.0f, 0.0f), FVector(2.0f, -3.0f, 4.0f), FVector(2.0f, -3.0f, 4.0f)},
};
} // namespace

TEST(FRotatorTest, RotateVectorTurnsAxes)
{
    for (const FRotateCase& Case : RotateCases)
    {
        SCOPED_TRACE(testing::PrintToString(Case.Rotation) + " on " + testing::PrintToString(Case.Input));
        const FVector Result = Case.Rotation.RotateVector(Case.Input);
        EXPECT_TRUE(Result.Equals(Case.Expected, 1e-5f)) << testing::PrintToString(Result);
    }
    EXPECT_TRUE(FRotator(0.0f, 90.0f, 0.0f).Vector().Equals(FVector(0.0f, 1.0f, 0.0f), 1e-5f));
}

TEST(FRotatorTest, PitchLeavesTheYawPlaneHeadingUnchanged)
{
    const FRotator YawOnly(0.0f, 90.0f, 0.0f);
    const FVector YawRight = YawOnly.RotateVector(FVector(0.0f, 1.0f, 0.0f));
    const FVector YawForward = YawOnly.RotateVector(FVector(1.0f, 0.0f, 0.0f));
    for (const float Pitch : {-60.0f, -30.0f, 10.0f, 45.0f})
    {
        SCOPED_TRACE(Pitch);
        const FRotator Pitched(Pitch, 90.0f, 0.0f);

        // Pitch turns about the right axis, so that axis stays where yaw alone puts it.
        EXPECT_TRUE(Pitched.RotateVector(FVector(0.0f, 1.0f, 0.0f)).Equals(YawRight, 1e-5f));

        const FVector Forward = Pitched.RotateVector(FVector(1.0f, 0.0f, 0.0f));
        // Dropping Z leaves a length equal to the cosine of the pitch, 0.5 at -60, so the vector
        // is normalized before headings are compared. At a pitch of 90 nothing would be left to
        // normalize.
        const FVector Flat = FVector(Forward.X, Forward.Y, 0.0f).GetSafeNormal();
        EXPECT_TRUE(Flat.Equals(YawForward, 1e-5f)) << testing::PrintToString(Flat);
        EXPECT_NEAR(Forward.Z, FMath::Sin(FMath::DegreesToRadians(Pitch)), 1e-5f);
    }
}

TEST(FRotatorTest, RotateVectorKeepsAxesOrthonormal)
{
    const FRotator Rotation(30.0f, 45.0f, 60.0f);
    const FVector X = Rotation.RotateVector(FVector(1.0f, 0.0f, 0.0f));
    const FVector Y = Rotation.RotateVector(FVector(0.0f, 1.0f, 0.0f));
    const FVector Z = Rotation.RotateVector(FVector(0.0f, 0.0f, 1.0f));
    for (const FVector& Axis : {X, Y, Z})
    {
        EXPECT_NEAR(Axis.Size(), 1.0f, 1e-5f);
    }
    // The operator | is the dot product, which is zero for perpendicular axes.
    EXPECT_NEAR(X | Y, 0.0f, 1e-5f);
    EXPECT_NEAR(Y | Z, 0.0f, 1e-5f);
    EXPECT_NEAR(Z | X, 0.0f, 1e-5f);
    // Right-handed in the engine's sense: forward cross right is up.
    EXPECT_TRUE((X ^ Y).Equals(Z, 1e-5f));
    // The length is the square root of 14, about 3.74, so the tolerance is wider than for the unit
    // axes.
    EXPECT_NEAR(Rotation.RotateVector(FVector(1.0f, 2.0f, 3.0f)).Size(), FVector(1.0f, 2.0f, 3.0f).Size(), 1e-4f);
}
