/*
 * Builds collision shapes and computes the half size of the axis-aligned box that encloses a
 * rotated one. The Make functions store absolute sizes in Extent, whose meaning depends on
 * ShapeType.
 */
#include "Engine/Collision/CollisionShape.h"

#include "Core/MathUtility.h"
#include "Core/Rotator.h"

FCollisionShape FCollisionShape::MakeSphere(float Radius)
{
    FCollisionShape Shape;
    Shape.ShapeType = EShape::Sphere;
    Shape.Extent = FVector(FMath::Abs(Radius), FMath::Abs(Radius), FMath::Abs(Radius));
    return Shape;
}

FCollisionShape FCollisionShape::MakeBox(const FVector& HalfExtent)
{
    FCollisionShape Shape;
    Shape.ShapeType = EShape::Box;
    Shape.Extent = FVector(FMath::Abs(HalfExtent.X), FMath::Abs(HalfExtent.Y), FMath::Abs(HalfExtent.Z));
    return Shape;
}

FCollisionShape FCollisionShape::MakeCapsule(float Radius, float HalfHeight)
{
    FCollisionShape Shape;
    Shape.ShapeType = EShape::Capsule;
    const float R = FMath::Abs(Radius);
    // Z is the half height including the caps and never falls below the radius: radius 50 with
    // half height 30 is stored as (50, 50, 50), in effect a sphere.
    Shape.Extent = FVector(R, R, FMath::Max(R, FMath::Abs(HalfHeight)));
    return Shape;
}

FVector FCollisionShape::GetWorldBoundsExtent(const FRotator& Rotation) const
{
    switch (ShapeType)
    {
    case EShape::Line:
        return FVector::ZeroVector;
    case EShape::Sphere:
        return Extent;
    case EShape::Capsule:
    {
        // A capsule is the segment between its cap centres grown by the radius.
        const FVector Axis = Rotation.RotateVector(FVector::UpVector) * (Extent.Z - Extent.X);
        const float R = Extent.X;
        // Radius 30 and half height 90 leave an axis of 60, so an upright capsule gives (30, 30,
        // 90).
        return FVector(FMath::Abs(Axis.X) + R, FMath::Abs(Axis.Y) + R, FMath::Abs(Axis.Z) + R);
    }
    case EShape::Box:
    {
        const FVector X = Rotation.RotateVector(FVector::ForwardVector) * Extent.X;
        const FVector Y = Rotation.RotateVector(FVector::RightVector) * Extent.Y;
        const FVector Z = Rotation.RotateVector(FVector::UpVector) * Extent.Z;
        // Absolute values keep the three rotated half axes from cancelling out. Half extents (10,
        // 20, 30) turned by a yaw of 90 degrees give (20, 10, 30).
        return FVector(FMath::Abs(X.X) + FMath::Abs(Y.X) + FMath::Abs(Z.X),
                       FMath::Abs(X.Y) + FMath::Abs(Y.Y) + FMath::Abs(Z.Y),
                       FMath::Abs(X.Z) + FMath::Abs(Y.Z) + FMath::Abs(Z.Z));
    }
    }
    // Reached only if ShapeType holds a value that no case names.
    return Extent;
}
