#pragma once

#include "Core/CoreTypes.h"
#include "CoreUObject/EnumReflection.h"

/** The moment of an input action's trigger cycle that a binding reacts to; the values are bits, as in masks. */
enum class ETriggerEvent : uint8
{
    None = 0,
    /** The triggers are met: every frame while a held action stays triggered. */
    Triggered = 1 << 0,
    /** The first frame of a trigger cycle. */
    Started = 1 << 1,
    /** The triggers are being evaluated but not met yet (a hold still short of its time). */
    Ongoing = 1 << 2,
    /** The cycle ended before the triggers were met. */
    Canceled = 1 << 3,
    /** The cycle ended after the triggers were met. */
    Completed = 1 << 4,
};
DECLARE_ENUM(ETriggerEvent)
