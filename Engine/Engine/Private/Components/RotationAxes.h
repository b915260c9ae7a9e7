#pragma once

#include "Core/Rotator.h"

/**
 * A rotation as its three rotated unit axes (the rows of the engine's rotation matrix). Composing and inverting
 * rotations is done on axes, since rotators do not compose by adding their angles.
 */
struct FRotationAxes
{
    FVector X = FVector::ForwardVector;
    FVector Y = FVector::RightVector;
    FVector Z = FVector::UpVector;

    static FRotationAxes FromRotator(const FRotator& Rotation);
    FRotator ToRotator() const;

    FVector RotateVector(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
    FVector UnrotateVector(const FVector& V) const { return FVector(V | X, V | Y, V | Z); }

    /** Local (relative to a parent) followed by Parent: the local rotation in world space. */
    static FRotationAxes Compose(const FRotationAxes& Local, const FRotationAxes& Parent);
    /** The rotation that, composed with Parent, gives World. */
    static FRotationAxes Relative(const FRotationAxes& World, const FRotationAxes& Parent);
};

/** Rotation helpers that keep exact values when one side is the identity. */
namespace RotationMath
{
FRotator Compose(const FRotator& Local, const FRotator& Parent);
FRotator Relative(const FRotator& World, const FRotator& Parent);
} // namespace RotationMath
