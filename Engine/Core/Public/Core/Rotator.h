#pragma once

#include "Core/Vector.h"

/** An orientation as pitch (about Y), yaw (about Z) and roll (about X), in degrees. */
struct FRotator
{
    float Pitch = 0.0f;
    float Yaw = 0.0f;
    float Roll = 0.0f;

    constexpr FRotator() = default;
    constexpr FRotator(float InPitch, float InYaw, float InRoll)
        : Pitch(InPitch)
        , Yaw(InYaw)
        , Roll(InRoll)
    {
    }

    static const FRotator ZeroRotator;

    constexpr bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
    constexpr FRotator operator+(const FRotator& R) const { return {Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll}; }
    bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(Pitch - R.Pitch) <= Tolerance && FMath::Abs(Yaw - R.Yaw) <= Tolerance &&
               FMath::Abs(Roll - R.Roll) <= Tolerance;
    }

    /** V turned by this rotation (the engine's rotation-matrix convention: X forward, Y right, Z up). */
    FVector RotateVector(const FVector& V) const;
    /** The forward direction of this rotation. */
    FVector Vector() const { return RotateVector(FVector::ForwardVector); }

    FString ToString() const;
};
