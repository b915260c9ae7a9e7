/*
 * Makes the timer handle struct known to the reflection system.
 */
#include "Engine/Timers/TimerHandle.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_STRUCT(FTimerHandle, "/Script/Engine")
