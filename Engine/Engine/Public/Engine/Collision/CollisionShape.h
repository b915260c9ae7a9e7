#pragma once

#include "Core/Rotator.h"
#include "Core/Vector.h"

/** The shape a sweep moves. A capsule's axis is its local Z; its half height includes the end caps. */
struct FCollisionShape
{
    enum class EShape : uint8
    {
        Line,
        Box,
        Sphere,
        Capsule,
    };

    EShape ShapeType = EShape::Line;
    /** Box: the half size. Sphere: X is the radius. Capsule: X is the radius, Z the half height. */
    FVector Extent;

    static FCollisionShape MakeSphere(float Radius);
    static FCollisionShape MakeBox(const FVector& HalfExtent);
    /** A half height below the radius is raised to the radius (the capsule is then a sphere). */
    static FCollisionShape MakeCapsule(float Radius, float HalfHeight);

    float GetCapsuleRadius() const { return Extent.X; }
    float GetCapsuleHalfHeight() const { return Extent.Z; }

    /**
     * Half size, in world axes, of the axis-aligned box around the shape turned by Rotation; what the runtime's
     * sweeps test against (see UWorld::SweepMultiByObjectType).
     */
    FVector GetWorldBoundsExtent(const FRotator& Rotation) const;
};
