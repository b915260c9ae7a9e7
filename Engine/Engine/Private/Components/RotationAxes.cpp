/*
 * Converts rotators to three rotated unit axes and back, and uses the axes to combine two
 * rotations or to express one relative to another. The RotationMath functions convert both sides,
 * work on the axes and convert the result back, except for shortcuts that return early.
 */
#include "Components/RotationAxes.h"

#include <cmath>

FRotationAxes FRotationAxes::FromRotator(const FRotator& Rotation)
{
    FRotationAxes Axes;
    Axes.X = Rotation.RotateVector(FVector::ForwardVector);
    Axes.Y = Rotation.RotateVector(FVector::RightVector);
    Axes.Z = Rotation.RotateVector(FVector::UpVector);
    return Axes;
}

FRotator FRotationAxes::ToRotator() const
{
    // X alone fixes pitch and yaw: (0, 1, 0) gives pitch 0 and yaw 90. When X points straight up,
    // atan2(0, 0) yields yaw 0 and the remaining turn ends up in roll.
    FRotator Rotation(FMath::RadiansToDegrees(std::atan2(X.Z, FMath::Sqrt(X.X * X.X + X.Y * X.Y))),
                      FMath::RadiansToDegrees(std::atan2(X.Y, X.X)), 0.0f);
    // X says nothing about roll, so the real Y and Z are measured against the Y that pitch and yaw
    // alone would give. Without roll the dot products are 1 and 0, hence an angle of 0.
    const FVector RollFreeY = Rotation.RotateVector(FVector::RightVector);
    Rotation.Roll = FMath::RadiansToDegrees(std::atan2(Z | RollFreeY, Y | RollFreeY));
    return Rotation;
}

FRotationAxes FRotationAxes::Compose(const FRotationAxes& Local, const FRotationAxes& Parent)
{
    FRotationAxes World;
    World.X = Parent.RotateVector(Local.X);
    World.Y = Parent.RotateVector(Local.Y);
    World.Z = Parent.RotateVector(Local.Z);
    return World;
}

FRotationAxes FRotationAxes::Relative(const FRotationAxes& World, const FRotationAxes& Parent)
{
    FRotationAxes Local;
    // Projecting onto the parent's unit axes is the inverse of its rotation, so this undoes
    // Compose.
    Local.X = Parent.UnrotateVector(World.X);
    Local.Y = Parent.UnrotateVector(World.Y);
    Local.Z = Parent.UnrotateVector(World.Z);
    return Local;
}

FRotator RotationMath::Compose(const FRotator& Local, const FRotator& Parent)
{
    // Skipping the conversion also keeps the angles as given: a local yaw of 270 stays 270, where
    // atan2 would return -90.
    if (Parent == FRotator::ZeroRotator)
    {
        return Local;
    }
    if (Local == FRotator::ZeroRotator)
    {
        return Parent;
    }
    return FRotationAxes::Compose(FRotationAxes::FromRotator(Local), FRotationAxes::FromRotator(Parent)).ToRotator();
}

FRotator RotationMath::Relative(const FRotator& World, const FRotator& Parent)
{
    if (Parent == FRotator::ZeroRotator)
    {
        return World;
    }
    // Gives an exact zero where the conversion could leave rounding residue.
    if (World == Parent)
    {
        return FRotator::ZeroRotator;
    }
    return FRotationAxes::Relative(FRotationAxes::FromRotator(World), FRotationAxes::FromRotator(Parent)).ToRotator();
}
