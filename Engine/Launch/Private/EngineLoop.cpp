/*
 * Drives a headless run from command line to shut-down. PreInit reads the arguments, stops without
 * a usable DefaultEngine.ini or with a default map that does not load, and queues the commands of
 * -ExecCmds; Init then creates the engine. Each Tick appends console lines to that same queue,
 * runs the commands that are due and advances the engine by one fixed step. The queue, the hold
 * time and the frame count decide when commands run and when ShouldExit ends the loop. Tick,
 * ShouldExit and Exit use the engine without a null check, so Init has to come before them.
 */
#include "Launch/EngineLoop.h"

#include "ConsoleInput.h"
#include "Core/App.h"
#include "Core/Config.h"
#include "Core/Paths.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Application/Engine.h"
#include "Engine/Application/GameEngine.h"
#include "Engine/Assets/MapLoader.h"
#include "Engine/World/World.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
/** The largest DefaultEngine.ini read; a project's is a few hundred bytes. */
constexpr std::streamoff MaxConfigFileBytes = 1024 * 1024;

/** A whole number of frames, at least 0; -1 (no bound) for anything that is not a number. */
int32 ParseFrames(const FString& Text)
{
    const FString Trimmed = Text.TrimStartAndEnd();
    // The point is tested on its own because IsNumeric accepts decimals, and strtoll would quietly
    // cut 12.5 to 12.
    if (Trimmed.IsEmpty() || !Trimmed.IsNumeric() || Trimmed.Contains("."))
    {
        std::fprintf(stderr, "Ignoring -Frames=%s: not a whole number; running until quit or the end of input\n",
                     *Text);
        return -1;
    }
    const long long Value = std::strtoll(*Trimmed, nullptr, 10);
    // Clamped at both ends: -5 gives 0, which ends the run before its first frame, and 5000000000
    // gives INT32_MAX. A negative result would read as "no bound" in ShouldExit.
    return Value < 0 ? 0 : (Value > INT32_MAX ? INT32_MAX : static_cast<int32>(Value));
}

/** Folder as an absolute path, for messages that must say where the program looked. */
FString AbsoluteFolder(const FString& Folder)
{
    std::error_code Error;
    // The error_code overload reports a failure instead of throwing; the folder is then returned
    // as it was given.
    const std::filesystem::path Absolute = std::filesystem::absolute(*Folder, Error).lexically_normal();
    return Error ? Folder : FString(Absolute.string());
}

/** The commands of -ExecCmds: separated by ';', empty ones dropped. */
TArray<FString> SplitCommands(const FString& Text)
{
    TArray<FString> Parts;
    Text.ParseIntoArray(Parts, FString(";"), true);
    TArray<FString> Commands;
    for (const FString& Part : Parts)
    {
        // ParseIntoArray drops only pieces of zero length, so "a; ;b" still yields a blank piece,
        // which this test removes.
        if (!Part.TrimStartAndEnd().IsEmpty())
        {
            Commands.Add(Part.TrimStartAndEnd());
        }
    }
    return Commands;
}

/** "wait" or "wait <seconds>": the seconds to hold the commands after it (0: one frame); false for other lines. */
bool ReadWait(const FString& Command, double& OutSeconds)
{
    TArray<FString> Words;
    Command.ParseIntoArray(Words, FString(" "), true);
    if (Words.Num() == 0 || Words.Num() > 2 || !Words[0].Equals("wait", ESearchCase::IgnoreCase))
    {
        return false;
    }
    OutSeconds = 0.0;
    if (Words.Num() == 2)
    {
        char* End = nullptr;
        const double Seconds = std::strtod(*Words[1], &End);
        // Rejects text with no number ("wait x"), trailing characters ("wait 1s"), negatives, and
        // more than a day. The negated comparison also catches NaN. A rejected line is no wait at
        // all, so it goes to the engine as an ordinary command.
        if (End == *Words[1] || *End != '\0' || !(Seconds >= 0.0) || Seconds > 86400.0)
        {
            return false;
        }
        OutSeconds = Seconds;
    }
    return true;
}
} // namespace

FEngineLoop::FEngineLoop()
    : Console(std::make_unique<FConsoleInput>())
{
}

FEngineLoop::~FEngineLoop() = default;

bool FEngineLoop::FindArgument(int32 ArgC, const char* const* ArgV, const FString& Name, FString& OutValue)
{
    // Starts at 1 to skip the program name. The first match wins, and OutValue is left untouched
    // when nothing matches.
    for (int32 Index = 1; Index < ArgC; ++Index)
    {
        FString Argument(ArgV[Index] ? ArgV[Index] : "");
        while (Argument.StartsWith("-"))
        {
            Argument = Argument.Mid(1);
        }
        FString Key;
        FString Value;
        // "-Frames=" with nothing after it still counts as found, with an empty value; PreInit
        // tests the two folder arguments for that itself.
        if (Argument.Split("=", &Key, &Value) && Key.Equals(Name, ESearchCase::IgnoreCase))
        {
            OutValue = Value;
            return true;
        }
        // The separate form, "-Frames 60": the value is the following argument, so a name that
        // comes last does not match.
        if (Argument.Equals(Name, ESearchCase::IgnoreCase) && Index + 1 < ArgC && ArgV[Index + 1])
        {
            OutValue = ArgV[Index + 1];
            return true;
        }
    }
    return false;
}

FString FEngineLoop::DescribeConfigProblem(const FString& ConfigFile)
{
    std::error_code Error;
    if (!std::filesystem::is_regular_file(*ConfigFile, Error))
    {
        return FString::Printf("%s does not exist", *ConfigFile);
    }
    std::ifstream Stream(*ConfigFile, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so tellg gives the size before anything is read; -1 stands
    // for a failed open or a failed tellg.
    const std::streamoff Size = Stream ? static_cast<std::streamoff>(Stream.tellg()) : -1;
    if (Size < 0)
    {
        return FString::Printf("%s cannot be read", *ConfigFile);
    }
    if (Size > MaxConfigFileBytes)
    {
        return FString::Printf("%s is larger than a configuration file can be", *ConfigFile);
    }
    Stream.seekg(0);
    std::ostringstream Buffer;
    Buffer << Stream.rdbuf();
    const std::string Bytes = Buffer.str();
    // A zero byte marks binary data. Text in UTF-16 is turned away here too, since its ASCII
    // characters carry zero bytes.
    if (Bytes.find('\0') != std::string::npos)
    {
        return FString::Printf("%s is not text", *ConfigFile);
    }
    TArray<FString> Lines;
    // Empty lines are kept (false), so that Index + 1 in the message below is the line number an
    // editor shows.
    FString(Bytes).Replace("\r", "").ParseIntoArray(Lines, FString("\n"), false);
    bool bHasSection = false;
    for (int32 Index = 0; Index < Lines.Num(); ++Index)
    {
        const FString Line = Lines[Index].TrimStartAndEnd();
        if (Line.IsEmpty() || Line.StartsWith(";") || Line.StartsWith("#"))
        {
            continue;
        }
        const bool bSection = Line.StartsWith("[") && Line.EndsWith("]");
        // A line that opens with "[" must be a whole header, so "[Core" fails even if it contains
        // "=". A Key=Value line fails while no section has come before it.
        if (!bSection && (Line.StartsWith("[") || !Line.Contains("=") || !bHasSection))
        {
            return FString::Printf("%s line %d is not ini text (a [Section] or Key=Value): %s", *ConfigFile, Index + 1,
                                   *Line);
        }
        bHasSection = bHasSection || bSection;
    }
    // Reached with no section only when each line was blank or a comment, so a file of nothing but
    // comments also counts as empty.
    if (!bHasSection)
    {
        return FString::Printf("%s is empty", *ConfigFile);
    }
    return FString();
}

int32 FEngineLoop::PreInit(int32 ArgC, const char* const* ArgV)
{
    std::printf("%s\n", *FApp::GetProjectName());

    FString ProjectDir;
    // The folders are set before ProjectConfigDir is asked for below; otherwise the check and the
    // load would look in the default project.
    if (FindArgument(ArgC, ArgV, "ProjectDir", ProjectDir) && !ProjectDir.IsEmpty())
    {
        FPaths::SetProjectDir(ProjectDir);
    }
    FString SavedDir;
    if (FindArgument(ArgC, ArgV, "SavedDir", SavedDir) && !SavedDir.IsEmpty())
    {
        FPaths::SetProjectSavedDir(SavedDir);
    }
    FString Frames;
    if (FindArgument(ArgC, ArgV, "Frames", Frames))
    {
        FramesToRun = ParseFrames(Frames);
    }
    FString ExecCmds;
    if (FindArgument(ArgC, ArgV, "ExecCmds", ExecCmds))
    {
        // Filled before the first Poll, which appends, so these commands run ahead of those from
        // standard input.
        PendingCommands = SplitCommands(ExecCmds);
    }

    const FString ConfigFile = FPaths::ProjectConfigDir() + "DefaultEngine.ini";
    if (const FString Problem = DescribeConfigProblem(ConfigFile); !Problem.IsEmpty())
    {
        std::fprintf(stderr,
                     "Cannot start: %s.\nLooked for the project's Config/DefaultEngine.ini in the folder %s; run from "
                     "the project's folder or point at it with -ProjectDir=<folder>.\n",
                     *Problem, *AbsoluteFolder(FPaths::ProjectDir()));
        return StartupErrorExitCode;
    }

    ProcessNewlyLoadedUObjects();
    GConfig->LoadProjectConfig(FPaths::ProjectConfigDir());
    FString MapPath;
    // MapPath stays empty when the setting is absent, and an empty path skips the map check: a
    // project without a default map may start.
    GConfig->GetString("/Script/EngineSettings.GameMapsSettings", "GameDefaultMap", MapPath, GEngineIni);
    if (const FString Problem =
            MapPath.TrimStartAndEnd().IsEmpty() ? FString() : FMapLoader::DescribeMapProblem(MapPath.TrimStartAndEnd());
        !Problem.IsEmpty())
    {
        std::fprintf(stderr,
                     "Cannot start: the default map [/Script/EngineSettings.GameMapsSettings] GameDefaultMap=%s of "
                     "%s does not load: %s.\nFix the map or the setting, or point at another project with "
                     "-ProjectDir=<folder>.\n",
                     *MapPath.TrimStartAndEnd(), *AbsoluteFolder(ConfigFile), *Problem);
        return StartupErrorExitCode;
    }
    return 0;
}

int32 FEngineLoop::Init()
{
    GameEngine = NewObject<UGameEngine>(GetTransientPackage(), UGameEngine::StaticClass(), FName("GameEngine"));
    GEngine = GameEngine;
    // Rooted so that garbage collection keeps the engine although GameEngine is a plain pointer;
    // Exit takes it off the root again.
    GEngine->AddToRoot();
    GEngine->bPrintMessages = true;
    GEngine->Init();
    GameEngine->Start();
    return 0;
}

UWorld* FEngineLoop::GetWorld() const
{
    return GEngine ? GEngine->GetGameWorld() : nullptr;
}

void FEngineLoop::Tick()
{
    // Polling also notices the end of standard input, which ShouldExit asks about after the frame.
    Console->Poll(PendingCommands);
    RunDueCommands();
    // A "quit" among the commands just run skips the engine frame, and the skipped frame is not
    // counted in FramesRun.
    if (!GEngine->IsExitRequested())
    {
        GEngine->Tick(FixedDeltaSeconds);
        ++FramesRun;
    }
}

void FEngineLoop::RunDueCommands()
{
    const UWorld* World = GetWorld();
    // Without a world the time is 0, which still meets the initial hold of 0, so commands can run
    // before any map is up.
    const double Now = World ? static_cast<double>(World->GetTimeSeconds()) : 0.0;
    // The exit test is repeated for each command, so whatever follows "quit" in the queue is not
    // run.
    while (PendingCommands.Num() > 0 && Now >= HoldCommandsUntil && !GEngine->IsExitRequested())
    {
        const FString Command = PendingCommands[0].TrimStartAndEnd();
        PendingCommands.RemoveAt(0);
        double Seconds = 0.0;
        // With "wait 1" at time 2.0 the hold ends at about 2.9917: the 59th frame after it
        // (2.9833) is too early, the 60th (3.0) passes. A plain "wait" ends half a frame on, so
        // the next frame passes.
        if (ReadWait(Command, Seconds))
        {
            // Half a frame of slack, so "wait 1" holds exactly 60 frames despite float time.
            HoldCommandsUntil = Now + (Seconds > 0.0 ? Seconds - 0.5 * FixedDeltaSeconds : 0.5 * FixedDeltaSeconds);
            // Leaves even when the hold is shorter than a frame, so the commands after a wait
            // start in a later Tick at the earliest.
            return;
        }
        if (!Command.IsEmpty())
        {
            RunCommand(Command);
        }
    }
}

void FEngineLoop::RunCommand(const FString& Command)
{
    GEngine->LogMessage("Cmd", Command);
    FString Error;
    // A failed command only prints its error, and the run goes on. The flush lets a program
    // reading the output through a pipe see it at once.
    if (!GEngine->Exec(GetWorld(), Command, Error))
    {
        std::printf("%s\n", *Error);
        std::fflush(stdout);
    }
}

bool FEngineLoop::ShouldExit() const
{
    if (GEngine->IsExitRequested())
    {
        return true;
    }
    // A frame bound decides alone: neither the end of input nor commands still waiting are looked
    // at.
    if (FramesToRun >= 0)
    {
        return FramesRun >= FramesToRun;
    }
    // Commands held by a "wait" are still in the queue, so they keep the run alive after the input
    // has ended.
    return Console->HasEnded() && PendingCommands.Num() == 0;
}

void FEngineLoop::Exit()
{
    GameEngine->EndGameWorld();
    // The level's objects go with the level, while the engine that may still reference them is up.
    CollectGarbage();
    GEngine->PreExit();
    GEngine->RemoveFromRoot();
    // Both pointers are cleared before the second collection, which can then free the engine now
    // that it is off the root.
    GEngine = nullptr;
    GameEngine = nullptr;
    CollectGarbage();
    std::fflush(stdout);
}
