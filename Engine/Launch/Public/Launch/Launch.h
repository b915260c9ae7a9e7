#pragma once

#include "Core/CoreTypes.h"

/** Boots the engine, plays the game world until the run is over (FEngineLoop) and shuts down; the exit code. */
int32 GuardedMain(int32 ArgC, const char* const* ArgV);
