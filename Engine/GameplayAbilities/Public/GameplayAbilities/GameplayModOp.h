#pragma once

#include "Core/CoreTypes.h"
#include "CoreUObject/EnumReflection.h"

/** How a modifier combines its magnitude with an attribute's value. */
namespace EGameplayModOp
{
enum Type : uint8
{
    /** Adds the magnitude. */
    Additive = 0,
    /** Multiplies by the magnitude. */
    Multiplicitive,
    /** Divides by the magnitude (a magnitude of 0 is skipped). */
    Division,
    /** Replaces the value with the magnitude. */
    Override,
    Max,
};
} // namespace EGameplayModOp

UEnum* StaticEnum_EGameplayModOp();
template <>
struct TEnumReflection<EGameplayModOp::Type>
{
    static constexpr UEnum* (*Getter)() = &StaticEnum_EGameplayModOp;
};
