#pragma once

#include "Core/UnrealString.h"

class UWorld;

/**
 * The program's life: start-up (PreInit, Init), the frame loop (Tick) and shut-down (Exit). Headless: the frame
 * time is fixed at 1/60 s and the loop runs a given number of frames.
 */
class FEngineLoop
{
public:
    static constexpr float FixedDeltaSeconds = 1.0f / 60.0f;
    static constexpr int32 DefaultFrames = 600;

    /**
     * Reads the command line (-ProjectDir=, -Frames=), registers the reflected types and loads the project's
     * configuration from Config/ under the project folder. Returns 0 on success.
     */
    int32 PreInit(int32 ArgC, const char* const* ArgV);
    /** Creates the engine (GEngine) and starts it (loads the modules), then creates the game world and begins play. */
    int32 Init();
    /** Runs one frame. */
    void Tick();
    /** Tears the world down, prints the on-screen debug messages and shuts the engine down. */
    void Exit();

    int32 GetFramesToRun() const { return FramesToRun; }
    UWorld* GetWorld() const { return World; }

    /**
     * The value of "-Name=Value" (also "--Name=Value", "Name=Value" or "-Name Value"; the name in any case) among
     * the arguments; false when absent.
     */
    static bool FindArgument(int32 ArgC, const char* const* ArgV, const FString& Name, FString& OutValue);

private:
    int32 FramesToRun = DefaultFrames;
    UWorld* World = nullptr;
};
