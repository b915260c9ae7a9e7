#pragma once

#include "Core/UnrealString.h"

/** Process-wide facts about the running application. */
class FApp
{
public:
    /** The game's name; the engine's built-in default until the game module sets its own. */
    static const FString& GetProjectName();
    /** Called by the primary game module at static initialisation, before the engine starts. */
    static void SetProjectName(const FString& Name);
};
