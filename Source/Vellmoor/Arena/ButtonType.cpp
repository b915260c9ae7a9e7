/*
 * Registers the button kinds; names and numbers must match EButtonType.
 */
#include "Arena/ButtonType.h"

#include "CoreUObject/Registration.h"
#include "Vellmoor.h"

IMPLEMENT_ENUM(EButtonType, VELLMOOR_PACKAGE, {"Basic", 0}, {"Back", 1}, {"LevelLoad", 2}, {"LevelQuit", 3})
