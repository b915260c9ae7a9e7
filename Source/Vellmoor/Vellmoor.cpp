#include "Vellmoor.h"

#include "Core/ModuleManager.h"

// The game is the primary module: it names the game before the engine starts and has no start-up logic.
IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Vellmoor, "Vellmoor")
