#pragma once

#include "CoreUObject/DynamicMulticastDelegate.h"

/** The game window lost the desktop's focus. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FLostFocusSignature);

/** The game window has the desktop's focus again. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FGainedFocusSignature);
