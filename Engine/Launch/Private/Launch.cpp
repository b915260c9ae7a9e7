/*
 * Runs start-up, the frame loop and shut-down in order; a start-up step that fails returns its
 * code at once, without Exit.
 */
#include "Launch/Launch.h"

#include "Launch/EngineLoop.h"

int32 GuardedMain(int32 ArgC, const char* const* ArgV)
{
    FEngineLoop EngineLoop;
    if (const int32 ErrorLevel = EngineLoop.PreInit(ArgC, ArgV); ErrorLevel != 0)
    {
        return ErrorLevel;
    }
    if (const int32 ErrorLevel = EngineLoop.Init(); ErrorLevel != 0)
    {
        return ErrorLevel;
    }
    while (!EngineLoop.ShouldExit())
    {
        EngineLoop.Tick();
    }
    EngineLoop.Exit();
    return 0;
}
