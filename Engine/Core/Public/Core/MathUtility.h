/*
 * Supplies stateless scalar helpers and the tolerances they share. The templates use only
 * comparisons and basic arithmetic, so they also work in constant expressions, while the float
 * functions forward to the C++ maths library. The interpolation step is built from Square and
 * Clamp.
 */
#pragma once

#include "Core/CoreTypes.h"

#include <cmath>

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float SMALL_NUMBER = 1.e-8f;
inline constexpr float KINDA_SMALL_NUMBER = 1.e-4f;

/** Scalar helpers of the engine, in 32-bit floats unless a signature says otherwise. */
struct FMath
{
    template <typename T>
    static constexpr T Min(T A, T B)
    {
        return A < B ? A : B;
    }
    template <typename T>
    static constexpr T Max(T A, T B)
    {
        return A > B ? A : B;
    }
    template <typename T>
    static constexpr T Clamp(T Value, T MinValue, T MaxValue)
    {
        /* The lower bound is tested first, so it wins for low values even if the bounds are
           reversed. A NaN fails both comparisons and yields MaxValue. */
        return Value < MinValue ? MinValue : (Value < MaxValue ? Value : MaxValue);
    }
    template <typename T>
    static constexpr T Abs(T Value)
    {
        return Value < T(0) ? -Value : Value;
    }
    template <typename T>
    static constexpr T Square(T Value)
    {
        return Value * Value;
    }

    static float Sqrt(float Value) { return std::sqrt(Value); }
    static float Sin(float Radians) { return std::sin(Radians); }
    static float Cos(float Radians) { return std::cos(Radians); }
    static float Asin(float Value) { return std::asin(Value); }
    static bool IsNaN(float Value) { return std::isnan(Value); }
    static bool IsFinite(float Value) { return std::isfinite(Value); }
    static int32 FloorToInt(float Value) { return static_cast<int32>(std::floor(Value)); }
    /* Halves round toward positive infinity: 2.5 gives 3, while -2.5 gives -2. */
    static int32 RoundToInt(float Value) { return static_cast<int32>(std::floor(Value + 0.5f)); }
    static constexpr float DegreesToRadians(float Degrees) { return Degrees * (PI / 180.0f); }
    static constexpr float RadiansToDegrees(float Radians) { return Radians * (180.0f / PI); }

    /* The tolerance is absolute and inclusive; a NaN operand makes the result false. */
    static bool IsNearlyEqual(float A, float B, float Tolerance = SMALL_NUMBER) { return Abs(A - B) <= Tolerance; }
    static bool IsNearlyZero(float Value, float Tolerance = SMALL_NUMBER) { return Abs(Value) <= Tolerance; }

    /** Moves Current toward Target by at most InterpSpeed * DeltaTime; reaches Target when that close. */
    static float FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed)
    {
        const float Distance = Target - Current;
        /* The squared distance is compared, so the snap happens within about 1e-4 of Target, not
           1e-8. */
        if (Square(Distance) < SMALL_NUMBER)
        {
            return Target;
        }
        const float Step = InterpSpeed * DeltaTime;
        /* Clamping the signed distance prevents overshoot in either direction: from 0 toward 10 at
           speed 4 for 0.5 seconds, Step is 2 and the result is 2. */
        return Current + Clamp(Distance, -Step, Step);
    }
};
