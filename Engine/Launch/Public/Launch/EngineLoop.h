#pragma once

#include "Core/Array.h"
#include "Core/UnrealString.h"

#include <memory>

class FConsoleInput;
class UGameEngine;
class UWorld;

/**
 * The program's life: start-up (PreInit, Init), the frame loop (Tick, until ShouldExit) and shut-down (Exit).
 * Headless: the frame time is fixed at 1/60 s; on-screen messages and engine log lines go to standard output as
 * they happen.
 *
 * Console commands come from -ExecCmds="cmd; cmd" (first) and from standard input, one per line, read without
 * blocking the frame. Each frame runs the commands that have arrived, then the engine frame. "wait [seconds]"
 * holds the commands after it for that much game time (one frame without a number), so a scripted session can let
 * the game play between commands. A run ends after -Frames=N frames when given (the end of standard input does not
 * end it); without it, at "quit" or once standard input has ended and every command has run.
 */
class FEngineLoop
{
public:
    static constexpr float FixedDeltaSeconds = 1.0f / 60.0f;
    /** The exit code of a start-up that cannot go on (no usable project configuration). */
    static constexpr int32 StartupErrorExitCode = 2;

    FEngineLoop();
    ~FEngineLoop();

    /**
     * Reads the command line (-ProjectDir=, -SavedDir=, -Frames=, -ExecCmds=), checks the project's
     * Config/DefaultEngine.ini, registers the reflected types and loads the configuration. Returns 0 on success,
     * StartupErrorExitCode (with a message on stderr) when the configuration is missing or unreadable, or names a
     * default map that does not load.
     */
    int32 PreInit(int32 ArgC, const char* const* ArgV);
    /** Creates the engine (GEngine) and starts it, then plays the default map (UGameEngine::Start). */
    int32 Init();
    /** Runs the console commands due, then one engine frame. */
    void Tick();
    /** Whether the run is over: frames done, "quit", or the end of input without -Frames. */
    bool ShouldExit() const;
    /** Tears the world down and shuts the engine down. */
    void Exit();

    /** -1 for a run without a frame bound. */
    int32 GetFramesToRun() const { return FramesToRun; }
    UWorld* GetWorld() const;

    /**
     * The value of "-Name=Value" (also "--Name=Value", "Name=Value" or "-Name Value"; the name in any case) among
     * the arguments; false when absent.
     */
    static bool FindArgument(int32 ArgC, const char* const* ArgV, const FString& Name, FString& OutValue);

    /**
     * Why ConfigFile cannot configure the engine (missing, unreadable, empty, binary, or not ini text: a section
     * header without its ']', a line that is neither a section, a comment nor Key=Value), or empty when it can.
     */
    static FString DescribeConfigProblem(const FString& ConfigFile);

private:
    void RunDueCommands();
    void RunCommand(const FString& Command);

    int32 FramesToRun = -1;
    int32 FramesRun = 0;
    TArray<FString> PendingCommands;
    /** Game time before which no further command runs ("wait"). */
    double HoldCommandsUntil = 0.0;
    std::unique_ptr<FConsoleInput> Console;
    UGameEngine* GameEngine = nullptr;
};
