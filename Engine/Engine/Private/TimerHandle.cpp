/*
 * Registers the timer handle struct with the reflection system.
 */
#include "Engine/TimerHandle.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_STRUCT(FTimerHandle, "/Script/Engine")
