#pragma once

#include <cstddef>
#include <cstdint>

/** Fixed-width integer names used across the engine and the game. */
using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;

/** Strings are UTF-8 in this runtime; TEXT only marks a literal as user-facing text. */
#define TEXT(x) x

/** The index that container lookups return when nothing matches. */
inline constexpr int32 INDEX_NONE = -1;

enum class ESearchCase : uint8
{
    CaseSensitive,
    IgnoreCase,
};

enum class ESearchDir : uint8
{
    FromStart,
    FromEnd,
};
