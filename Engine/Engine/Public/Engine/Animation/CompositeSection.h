#pragma once

#include "Core/CoreTypes.h"
#include "Core/Name.h"

/** A named place in a montage that playback can jump to (UAnimInstance::Montage_JumpToSection). */
struct FCompositeSection
{
    FName SectionName;
    /** Seconds from the montage's start. */
    float StartTime = 0.0f;
};
