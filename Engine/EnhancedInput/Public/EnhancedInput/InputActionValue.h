#pragma once

#include "Core/Vector.h"
#include "CoreUObject/ClassMacros.h"
#include "CoreUObject/EnumReflection.h"

template <typename T>
class TStructBinder;

/** How many axes an input action's value carries. */
enum class EInputActionValueType : uint8
{
    /** On or off: X is 1 or 0. */
    Boolean,
    Axis1D,
    Axis2D,
    Axis3D,
};
DECLARE_ENUM(EInputActionValueType)

/**
 * The value an input action fires with: a value type and up to three axes (32-bit floats). Axes beyond the
 * value type are always 0. Read it with Get<bool>(), Get<float>() (X), Get<FVector2D>() (X, Y) or Get<FVector>().
 */
struct FInputActionValue
{
    DECLARE_STRUCT(FInputActionValue)

    using Button = bool;
    using Axis1D = float;
    using Axis2D = FVector2D;
    using Axis3D = FVector;

    FInputActionValue() = default;
    /** A value of InValueType from InValue; the axes the type does not carry are dropped (a Boolean is X != 0). */
    FInputActionValue(EInputActionValueType InValueType, const FVector& InValue);
    explicit FInputActionValue(bool bInValue);
    explicit FInputActionValue(float InValue);
    explicit FInputActionValue(const FVector2D& InValue);
    explicit FInputActionValue(const FVector& InValue);

    template <typename T>
    T Get() const;

    /** Axis Index (0 = X, 1 = Y, 2 = Z); 0 for any other index. */
    float operator[](int32 Index) const;

    EInputActionValueType GetValueType() const { return ValueType; }
    float GetMagnitudeSq() const { return Value.SizeSquared(); }
    float GetMagnitude() const { return Value.Size(); }
    bool IsNonZero(float Tolerance = KINDA_SMALL_NUMBER) const { return GetMagnitudeSq() >= Tolerance * Tolerance; }

    /** Same type and bitwise the same axes. */
    bool operator==(const FInputActionValue& Other) const
    {
        return ValueType == Other.ValueType && Value == Other.Value;
    }

    FString ToString() const;

    static void BindReflection(TStructBinder<FInputActionValue>& Binder);

private:
    FVector Value;
    EInputActionValueType ValueType = EInputActionValueType::Boolean;
};

template <>
inline bool FInputActionValue::Get<bool>() const
{
    return IsNonZero();
}

template <>
inline float FInputActionValue::Get<float>() const
{
    return Value.X;
}

template <>
inline FVector2D FInputActionValue::Get<FVector2D>() const
{
    return FVector2D(Value.X, Value.Y);
}

template <>
inline FVector FInputActionValue::Get<FVector>() const
{
    return Value;
}
