#pragma once

#include "Core/SharedPointer.h"
#include "Engine/Engine.h"
#include "Engine/SWindow.h"

class UGameInstance;

/**
 * The engine of a running game (as against a tool): it owns the game window and the game instance. Init makes
 * the window, then the game instance of the configured class ("[/Script/EngineSettings.GameMapsSettings]
 * GameInstanceClass", the engine's own UGameInstance for none or an unusable class) and calls its Init; PreExit
 * shuts the game instance down before the modules.
 */
class UGameEngine : public UEngine
{
    DECLARE_CLASS(UGameEngine, UEngine)

public:
    explicit UGameEngine(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    void Init() override;
    void PreExit() override;

    /** The game's window; set by Init (a test may set its own). */
    TSharedPtr<SWindow> GameViewportWindow;

    /** The game instance made by Init, or null before it. */
    UGameInstance* GameInstance = nullptr;

    static void BindReflection(TClassBinder<UGameEngine>& Binder);

private:
    void CreateGameInstance();
};
