#pragma once

#include "Core/CoreTypes.h"
#include "CoreUObject/EnumReflection.h"

/** The kinds of menu button; only content reads them. */
enum class EButtonType : uint8
{
    Basic = 0,
    Back = 1,
    LevelLoad = 2,
    LevelQuit = 3,
};
DECLARE_ENUM(EButtonType)
