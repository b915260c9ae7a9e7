/*
 * Checks BetterJump, which adds one frame of extra gravity to a character's velocity. The sign of
 * the world Z speed picks the fall or the jump multiplier, and the change is gravity × (multiplier
 * - 1) × frame time along the character's up vector. A tick has to come first, because it sets the
 * frame time the call uses; the velocity is written after it so that movement cannot alter it.
 */
#include "Characters/RPGCharacterBase.h"
#include "Engine/Components/CharacterMovementComponent.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
struct FJumpCase
{
    const char* Description;
    FRotator Rotation;
    // Negative selects FallMultiplier, positive selects JumpMultiplier, and exactly 0 selects
    // neither.
    float VelocityZ;
    float FallMultiplier;
    float JumpMultiplier;
    float FrameSeconds;
    /** What one call adds to the velocity. */
    FVector ExpectedChange;
};

// Falling under -980 at 0.016 s with a fall multiplier of 2: ((1 × -980) × (2 - 1)) × 0.016 = -15.68.
// clang-format off
const FJumpCase JumpCases[] = {
    {"falling, fall multiplier 2",        FRotator::ZeroRotator,         -100.0f, 2.0f, 1.0f, 0.016f,         FVector(0.0f, 0.0f, -15.68f)},
    {"rising, jump multiplier 1",         FRotator::ZeroRotator,          300.0f, 2.0f, 1.0f, 0.016f,         FVector(0.0f, 0.0f, 0.0f)},
    {"a vertical speed of exactly 0",     FRotator::ZeroRotator,            0.0f, 2.0f, 3.0f, 0.016f,         FVector(0.0f, 0.0f, 0.0f)},
    {"rising, jump multiplier 3",         FRotator::ZeroRotator,          300.0f, 1.0f, 3.0f, 0.016f,         FVector(0.0f, 0.0f, -31.36f)},
    {"falling, multiplier below 1",       FRotator::ZeroRotator,          -50.0f, 0.5f, 1.0f, 0.016f,         FVector(0.0f, 0.0f, 7.84f)},
    {"a frame of 1/60 s",                 FRotator::ZeroRotator,          -10.0f, 2.5f, 1.0f, 1.0f / 60.0f,   FVector(0.0f, 0.0f, -24.5f)},
    // Rolled 90 degrees the up vector is (0, 1, 0): the world Z still picks the multiplier, the change follows up.
    {"tilted, falling in world Z",        FRotator(0.0f, 0.0f, 90.0f),   -100.0f, 2.0f, 1.0f, 0.016f,         FVector(0.0f, -15.68f, 0.0f)},
};
// clang-format on
} // namespace

// The other rows follow the same sum. Rising with multiplier 3: -980 × 2 × 0.016 = -31.36. Falling
// with 0.5: -980 × -0.5 × 0.016 = +7.84, which slows the fall.
TEST(BetterJumpTest, AddsOneFrameOfScaledGravityAlongTheUpVector)
{
    for (const FJumpCase& Case : JumpCases)
    {
        SCOPED_TRACE(Case.Description);
        FTestWorld World;
        ARPGCharacterBase* Character = World.Spawn<ARPGCharacterBase>(FVector::ZeroVector, Case.Rotation);
        World->Tick(Case.FrameSeconds);
        // The expected changes in the table were worked out for this gravity.
        ASSERT_EQ(World->GetGravityZ(), -980.0f);

        // X and Y are not zero, so a call that overwrote them instead of adding to them would
        // show.
        const FVector Before(12.0f, -3.0f, Case.VelocityZ);
        Character->GetCharacterMovement()->Velocity = Before;
        Character->BetterJump(Case.FallMultiplier, Case.JumpMultiplier);

        const FVector Change = Character->GetCharacterMovement()->Velocity - Before;
        EXPECT_NEAR(Change.X, Case.ExpectedChange.X, 1.0e-4f);
        EXPECT_NEAR(Change.Y, Case.ExpectedChange.Y, 1.0e-4f);
        EXPECT_NEAR(Change.Z, Case.ExpectedChange.Z, 1.0e-4f);
    }
}

TEST(BetterJumpTest, TheFallCaseIsTakenIn32BitFloatsInOrder)
{
    FTestWorld World;
    ARPGCharacterBase* Character = World.Spawn<ARPGCharacterBase>();
    World->Tick(0.016f);
    Character->GetCharacterMovement()->Velocity = FVector(0.0f, 0.0f, -100.0f);
    Character->BetterJump(2.0f, 1.0f);

    const float Gravity = 1.0f * -980.0f;
    // The grouping matters: a different order of the multiplications could round differently, and
    // the next comparison is exact.
    const float Expected = -100.0f + (Gravity * (2.0f - 1.0f)) * 0.016f;
    EXPECT_EQ(Character->GetCharacterMovement()->Velocity.Z, Expected);
    EXPECT_FLOAT_EQ(Character->GetCharacterMovement()->Velocity.Z, -115.68f);
}

TEST(BetterJumpTest, ScriptCallsItByName)
{
    FTestWorld World;
    ARPGCharacterBase* Character = World.Spawn<ARPGCharacterBase>();
    World->Tick(0.016f);
    Character->GetCharacterMovement()->Velocity = FVector(0.0f, 0.0f, -100.0f);
    // Arguments passed by name must give the same result as the direct call: -100 - 15.68 =
    // -115.68.
    Character->CallFunctionByName(FName("BetterJump"), 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(Character->GetCharacterMovement()->Velocity.Z, -115.68f);
}
