/*
 * Turns values into 32-bit hashes and mixes two hashes into one. Small integers hash to
 * themselves, wider ones are folded, and FTypeHasher passes the result to standard containers. All
 * the mixing is unsigned, so overflow wraps by definition.
 */
#pragma once

#include "Core/CoreTypes.h"

#include <cstring>
#include <type_traits>

/** The engine's 32-bit hash combine, built on the golden-ratio constant. Order matters: A is the left value. */
constexpr uint32 HashCombine(uint32 A, uint32 C)
{
    uint32 B = 0x9e3779b9u;
    A += B;

    A -= B;
    A -= C;
    A ^= (C >> 13);
    B -= C;
    B -= A;
    B ^= (A << 8);
    C -= A;
    C -= B;
    C ^= (B >> 13);
    A -= B;
    A -= C;
    A ^= (C >> 12);
    B -= C;
    B -= A;
    B ^= (A << 16);
    C -= A;
    C -= B;
    C ^= (B >> 5);
    A -= B;
    A -= C;
    A ^= (C >> 3);
    B -= C;
    B -= A;
    B ^= (A << 10);
    C -= A;
    C -= B;
    C ^= (B >> 15);

    return C;
}

constexpr uint32 GetTypeHash(uint8 Value)
{
    return Value;
}
constexpr uint32 GetTypeHash(int8 Value)
{
    /* Negative values are sign-extended: -1 gives 0xFFFFFFFF, the same as for an int32 of -1. */
    return static_cast<uint32>(Value);
}
constexpr uint32 GetTypeHash(uint16 Value)
{
    return Value;
}
constexpr uint32 GetTypeHash(int16 Value)
{
    return static_cast<uint32>(Value);
}
constexpr uint32 GetTypeHash(int32 Value)
{
    return static_cast<uint32>(Value);
}
constexpr uint32 GetTypeHash(uint32 Value)
{
    return Value;
}
constexpr uint32 GetTypeHash(uint64 Value)
{
    /* Folds both halves so that the high bits count: 0x0000000200000005 gives 5 + 2 * 23 = 51. */
    return static_cast<uint32>(Value) + (static_cast<uint32>(Value >> 32) * 23);
}
constexpr uint32 GetTypeHash(int64 Value)
{
    return GetTypeHash(static_cast<uint64>(Value));
}
constexpr uint32 GetTypeHash(bool Value)
{
    return Value ? 1u : 0u;
}

inline uint32 GetTypeHash(float Value)
{
    uint32 Bits = 0;
    std::memcpy(&Bits, &Value, sizeof(Bits));
    return Bits;
}

inline uint32 GetTypeHash(const void* Pointer)
{
    /* The shift drops the low four bits, which are zero for 16-byte aligned addresses; 0x1000 and
       0x1008 therefore hash alike. */
    const auto Address = reinterpret_cast<std::uintptr_t>(Pointer);
    return GetTypeHash(static_cast<uint64>(Address >> 4));
}

template <typename T>
requires std::is_enum_v<T>
constexpr uint32 GetTypeHash(T Value)
{
    /* The underlying type picks the integer overload. */
    return GetTypeHash(static_cast<std::underlying_type_t<T>>(Value));
}

/** Adapts GetTypeHash (found by argument-dependent lookup) to the standard library's hashed containers. */
struct FTypeHasher
{
    template <typename T>
    std::size_t operator()(const T& Value) const
    {
        return static_cast<std::size_t>(GetTypeHash(Value));
    }
};
