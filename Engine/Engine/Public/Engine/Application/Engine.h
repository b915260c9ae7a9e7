#pragma once

#include "Core/Color.h"
#include "Core/Vector.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"

class APlayerController;
class UAssetManager;
class UGameViewportClient;
class UWorld;

template <typename T>
class TClassBinder;

/** One on-screen debug message as the engine keeps it. */
struct FOnScreenDebugMessage
{
    /** -1 for a line of its own; any other key names a line that later messages with that key replace. */
    int32 Key = -1;
    /** How long the message asks to be shown, in seconds (kept as given; see UEngine). */
    float TimeToDisplay = 0.0f;
    FColor DisplayColor;
    FString ScreenMessage;
};

/**
 * The engine object: start-up of the runtime, the frame, console commands and the on-screen debug messages.
 * GEngine points at the running engine; the program sets it at start-up, a test that needs an engine makes its
 * own (see Tests/Support).
 *
 * Debug messages are kept rather than expired: the runtime is headless, so the list is what "the screen" shows,
 * read by tests. A headless game's screen is its standard output: with bPrintMessages set (the program sets it)
 * every message, and every engine log line (LogMessage), is printed as it is added, after the game world's time.
 * Each message keeps the duration it asked for.
 */
class UEngine : public UObject
{
    DECLARE_CLASS(UEngine, UObject)

public:
    explicit UEngine(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * Starts the engine: loads the statically linked modules (the game module among them), in registration order.
     * The reflected types and the configuration are set up before the engine object exists (FEngineLoop::PreInit).
     */
    virtual void Init();
    /** Shuts the modules down in reverse load order. */
    virtual void PreExit();

    /**
     * The game's viewport client, of the class "/Script/Engine.Engine" GameViewportClientClassName names (the
     * engine's own class when it names none or an unknown one); made by Init.
     */
    UGameViewportClient* GameViewport = nullptr;

    /**
     * The asset manager, of the class "/Script/Engine.Engine" AssetManagerClassName names (the engine's own class
     * when it names none, an unknown one or one that is not an asset manager); made by Init, which then calls its
     * StartInitialLoading once.
     */
    UAssetManager* AssetManager = nullptr;

    /** Whether player controllers may make cheat managers (APlayerController::AddCheats); off by default. */
    bool bAllowCheats = false;

    /** Runs one frame of the game world (RunFrame). */
    virtual void Tick(float DeltaSeconds);

    /**
     * One engine frame of World: delivers the finished asynchronous save-game writes on the game thread, ticks the
     * world (timers, then actors; if it is valid), then, when an engine runs (GEngine), collects garbage if its
     * interval has passed (see TimeBetweenPurgingPendingKillObjects). The program's frames and the tests' worlds
     * (FTestWorld) both advance through this.
     */
    static void RunFrame(UWorld* World, float DeltaSeconds);

    /**
     * Runs a console command line on InWorld: "quit" (or "exit") asks the program to end (IsExitRequested); any
     * other command goes to the first local player controller (APlayerController::ConsoleCommand). False when
     * nothing ran; OutError then holds the message to show ("Command not recognized: <line>", or why a known
     * command's arguments did not read).
     */
    bool Exec(UWorld* InWorld, const FString& Command, FString& OutError);
    /** Whether a "quit" command asked the program to end. */
    bool IsExitRequested() const { return bExitRequested; }

    /** Print every on-screen message and log line to standard output as it is added (see the class comment). */
    bool bPrintMessages = false;
    /** An engine log line ("LogGameMode: ..."): printed when bPrintMessages is set, not kept. */
    void LogMessage(const char* Category, const FString& Text) const;

    /**
     * Seconds of frames between two garbage collections during play; [/Script/Engine.GarbageCollectionSettings]
     * gc.TimeBetweenPurgingPendingKillObjects, read by Init (61.1 s by default, as engines ship). 0 or less
     * collects every frame, as does gc.CollectGarbageEveryFrame=True.
     */
    float TimeBetweenPurgingPendingKillObjects = 61.1f;
    /** Collects at the end of the frame when the interval has passed; the frame is the one safe point for it. */
    void ConditionalCollectGarbage(float DeltaSeconds);
    /** The first local player controller of InWorld in spawn order, or null (no world, or none there). */
    APlayerController* GetFirstLocalPlayerController(const UWorld* InWorld) const;

    /** The world the program plays in; tests make their own worlds and leave this null. */
    UWorld* GetGameWorld() const { return GameWorld; }
    void SetGameWorld(UWorld* InWorld) { GameWorld = InWorld; }

    /**
     * Shows Message: with Key -1 as a new line at the end; with any other key the line of that key is replaced
     * in place (or added at the end when there is none).
     */
    void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
                                 bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D(1.0f, 1.0f));
    /** Removes the line of Key (not -1). */
    void RemoveOnScreenDebugMessage(int32 Key);
    void ClearOnScreenDebugMessages() { ScreenMessages.Empty(); }
    /** The messages shown so far, oldest first. */
    const TArray<FOnScreenDebugMessage>& GetOnScreenDebugMessages() const { return ScreenMessages; }

    static void BindReflection(TClassBinder<UEngine>& Binder);

private:
    void CreateGameViewport();
    void CreateAssetManager();

    void LoadGarbageCollectionSettings();
    /** Writes Line to standard output after the game world's time. */
    void PrintLine(const FString& Line) const;

    UWorld* GameWorld = nullptr;
    TArray<FOnScreenDebugMessage> ScreenMessages;
    float TimeSinceLastGarbageCollection = 0.0f;
    bool bExitRequested = false;
};

/** The running engine, or null before start-up (and in tests that make none). */
extern UEngine* GEngine;
