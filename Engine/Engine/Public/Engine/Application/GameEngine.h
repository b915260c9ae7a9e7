#pragma once

#include "Core/SharedPointer.h"
#include "Engine/Application/Engine.h"
#include "Engine/Slate/SWindow.h"

class UGameInstance;
class UWorld;

/**
 * The engine of a running game (as against a tool): it owns the game window and the game instance. Init makes
 * the window, then the game instance of the configured class ("[/Script/EngineSettings.GameMapsSettings]
 * GameInstanceClass", the engine's own UGameInstance for none or an unusable class), calls its Init and makes its
 * local player. Start then plays the default map; PreExit finishes the save writes still running (delivering their
 * completions), then shuts the game instance down before the modules.
 */
class UGameEngine : public UEngine
{
    DECLARE_CLASS(UGameEngine, UEngine)

public:
    explicit UGameEngine(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    void Init() override;
    void PreExit() override;

    /**
     * Plays "[/Script/EngineSettings.GameMapsSettings] GameDefaultMap" (an empty world named "Untitled" without
     * one): LoadMap, which becomes the game world.
     */
    UWorld* Start();
    /**
     * Plays MapPath, in the engine's order: makes the world (named after the map) under the game instance and loads
     * the map's actors; spawns the game mode (the map's override, else "[/Script/EngineSettings.GameMapsSettings]
     * GlobalDefaultGameMode"; the engine's AGameModeBase when neither names a usable one), which spawns its game state;
     * logs the local player in, which spawns its controller and its pawn at the player start and possesses the pawn;
     * then begins play (the game mode's StartPlay). Returns the world, now the game world.
     */
    UWorld* LoadMap(const FString& MapPath);
    /** Ends play for the game world and tears it down; no game world is left. */
    void EndGameWorld();

    /** The game's window; set by Init (a test may set its own). */
    TSharedPtr<SWindow> GameViewportWindow;

    /** The game instance made by Init, or null before it. */
    UGameInstance* GameInstance = nullptr;

    static void BindReflection(TClassBinder<UGameEngine>& Binder);

private:
    void CreateGameInstance();
};
