#pragma once

#include "Core/CoreTypes.h"

/**
 * The game's top-level window, as far as the headless runtime has one: it records what the game asks of it.
 * Minimising a headless window changes nothing else (in particular not the viewport's foreground state).
 */
class SWindow
{
public:
    /** Asks the desktop to minimise the window. */
    void Minimize()
    {
        bMinimized = true;
        ++MinimizeCount;
    }
    /** Brings the window back from its minimised state. */
    void Restore() { bMinimized = false; }

    bool IsWindowMinimized() const { return bMinimized; }
    /** How many times Minimize was called. */
    int32 GetMinimizeCount() const { return MinimizeCount; }

private:
    bool bMinimized = false;
    int32 MinimizeCount = 0;
};
