/*
 * Defines the shared vector, rotator and color constants, and the vector normalization, rotation
 * and text output. Angles are in degrees and are converted to radians only for the sine and cosine
 * calls.
 */
#include "Core/Color.h"
#include "Core/Rotator.h"
#include "Core/Vector.h"

const FVector FVector::ZeroVector(0.0f, 0.0f, 0.0f);
const FVector FVector::OneVector(1.0f, 1.0f, 1.0f);
const FVector FVector::UpVector(0.0f, 0.0f, 1.0f);
const FVector FVector::ForwardVector(1.0f, 0.0f, 0.0f);
const FVector FVector::RightVector(0.0f, 1.0f, 0.0f);

const FRotator FRotator::ZeroRotator(0.0f, 0.0f, 0.0f);

const FColor FColor::White(255, 255, 255);
const FColor FColor::Black(0, 0, 0);
const FColor FColor::Red(255, 0, 0);
const FColor FColor::Green(0, 255, 0);
const FColor FColor::Blue(0, 0, 255);
const FColor FColor::Yellow(255, 255, 0);
const FColor FColor::Cyan(0, 255, 255);

FVector FVector::GetSafeNormal(float Tolerance) const
{
    const float SquareSum = SizeSquared();
    // A vector of exactly unit length is returned as it is, which saves the square root and its
    // rounding.
    if (SquareSum == 1.0f)
    {
        return *this;
    }
    // Tolerance is compared with the squared length: at 0.0001, vectors shorter than 0.01 become
    // zero. This also keeps a zero vector from causing a division by zero, provided Tolerance is
    // positive.
    if (SquareSum < Tolerance)
    {
        return ZeroVector;
    }
    return *this * (1.0f / FMath::Sqrt(SquareSum));
}

FString FVector::ToString() const
{
    return FString::Printf("X=%3.3f Y=%3.3f Z=%3.3f", X, Y, Z);
}

// Sums the rotated axes, each scaled by the matching component of V. With Yaw 90 and the other
// angles 0, AxisX is (0, 1, 0) up to rounding, so the forward vector turns into the right vector.
FVector FRotator::RotateVector(const FVector& V) const
{
    const float SP = FMath::Sin(FMath::DegreesToRadians(Pitch));
    const float CP = FMath::Cos(FMath::DegreesToRadians(Pitch));
    const float SY = FMath::Sin(FMath::DegreesToRadians(Yaw));
    const float CY = FMath::Cos(FMath::DegreesToRadians(Yaw));
    const float SR = FMath::Sin(FMath::DegreesToRadians(Roll));
    const float CR = FMath::Cos(FMath::DegreesToRadians(Roll));

    // Rows of the rotation matrix: the rotated X, Y and Z axes.
    const FVector AxisX(CP * CY, CP * SY, SP);
    const FVector AxisY(SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP);
    const FVector AxisZ(-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP);
    return AxisX * V.X + AxisY * V.Y + AxisZ * V.Z;
}

FString FRotator::ToString() const
{
    return FString::Printf("P=%f Y=%f R=%f", Pitch, Yaw, Roll);
}
