#pragma once

#include "Core/CoreTypes.h"

/**
 * An enumeration value stored in one byte: the storage reflected enumeration arrays use. Converts to and from the
 * enumeration implicitly; values must fit in a byte.
 */
template <typename TEnum>
class TEnumAsByte
{
public:
    using EnumType = TEnum;

    constexpr TEnumAsByte() = default;
    constexpr TEnumAsByte(TEnum InValue)
        : Value(static_cast<uint8>(InValue))
    {
    }

    constexpr operator TEnum() const { return static_cast<TEnum>(Value); }
    constexpr TEnum GetValue() const { return static_cast<TEnum>(Value); }
    constexpr uint8 GetIntValue() const { return Value; }

    constexpr bool operator==(TEnum Other) const { return Value == static_cast<uint8>(Other); }
    constexpr bool operator==(const TEnumAsByte& Other) const { return Value == Other.Value; }

private:
    uint8 Value = 0;
};
