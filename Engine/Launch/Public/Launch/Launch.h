#pragma once

#include "Core/CoreTypes.h"

/** Boots the engine, runs the game world for the asked number of frames and shuts down; the process's exit code. */
int32 GuardedMain(int32 ArgC, const char* const* ArgV);
