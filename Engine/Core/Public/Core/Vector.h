/*
 * Value types for 3D and 2D coordinates whose components start at zero. FVector offers exact
 * comparison (operator==, IsZero) as well as comparison within a tolerance (Equals, IsNearlyZero),
 * and Size and Dist both build on SizeSquared. The dot and cross products use | and ^, which bind
 * more loosely than + and ==, so they need parentheses inside larger expressions.
 */
#pragma once

#include "Core/MathUtility.h"
#include "Core/UnrealString.h"

/** A point or direction in world space; 32-bit float components, units are centimetres. */
struct FVector
{
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    constexpr FVector() = default;
    constexpr FVector(float InX, float InY, float InZ)
        : X(InX)
        , Y(InY)
        , Z(InZ)
    {
    }

    /* Declared only, because FVector is still incomplete inside its own body; the definitions have
       to stand outside it. */
    static const FVector ZeroVector;
    static const FVector OneVector;
    static const FVector UpVector;
    static const FVector ForwardVector;
    static const FVector RightVector;

    constexpr FVector operator+(const FVector& V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
    constexpr FVector operator-(const FVector& V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
    constexpr FVector operator-() const { return {-X, -Y, -Z}; }
    constexpr FVector operator*(float Scale) const { return {X * Scale, Y * Scale, Z * Scale}; }
    constexpr FVector operator/(float Scale) const { return {X / Scale, Y / Scale, Z / Scale}; }
    FVector& operator+=(const FVector& V)
    {
        X += V.X;
        Y += V.Y;
        Z += V.Z;
        return *this;
    }
    FVector& operator-=(const FVector& V)
    {
        X -= V.X;
        Y -= V.Y;
        Z -= V.Z;
        return *this;
    }
    /** Dot product. */
    constexpr float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
    /** Cross product. */
    constexpr FVector operator^(const FVector& V) const
    {
        /* Operand order sets the sign: (1, 0, 0) ^ (0, 1, 0) gives (0, 0, 1), and swapping the two
           gives (0, 0, -1). */
        return {Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X};
    }
    /* No tolerance is applied, and a NaN component makes a vector unequal even to itself. */
    constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }

    float Size() const { return FMath::Sqrt(SizeSquared()); }
    /* Saves the square root when only comparing lengths, provided the other side is squared too:
       (3, 4, 0) gives 25 where Size gives 5. */
    constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z; }
    bool IsZero() const { return X == 0.0f && Y == 0.0f && Z == 0.0f; }
    bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
    {
        /* Components are tested separately, so the accepted region is a cube: with a tolerance of
           1, (1, 1, 1) passes although its length is about 1.73. */
        return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
    }
    bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
    }
    /** The unit vector of this direction, or the zero vector when it is too short to normalise. */
    FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const;

    static float Dist(const FVector& A, const FVector& B) { return (A - B).Size(); }

    FString ToString() const;
};

inline constexpr FVector operator*(float Scale, const FVector& V)
{
    return V * Scale;
}

/** A two-component value (input axes, screen positions). */
struct FVector2D
{
    float X = 0.0f;
    float Y = 0.0f;

    constexpr FVector2D() = default;
    constexpr FVector2D(float InX, float InY)
        : X(InX)
        , Y(InY)
    {
    }
    constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
};
