#pragma once

#include "Core/Array.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"

class ULocalPlayer;
template <typename T>
class TClassBinder;

/**
 * The object that lives for the whole run of the game, across its worlds. The game engine makes one at start-up,
 * of the class "[/Script/EngineSettings.GameMapsSettings] GameInstanceClass" names, calls Init, and calls Shutdown
 * before it exits. A world reaches it through UWorld::GetGameInstance once it has been attached (SetGameInstance);
 * a test may make one with NewObject and attach it to its own world.
 */
class UGameInstance : public UObject
{
    DECLARE_CLASS(UGameInstance, UObject)

public:
    explicit UGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Called once after construction, before any world plays. */
    virtual void Init();
    /** Called once before the game instance is dropped. */
    virtual void Shutdown();

    /**
     * Makes the player at this machine, shown in the engine's game viewport; the game engine calls it once after
     * Init. Returns the player (the existing one when there is one already).
     */
    ULocalPlayer* CreateInitialPlayer();
    /** The first local player, or null before CreateInitialPlayer. */
    ULocalPlayer* GetFirstGamePlayer() const;
    const TArray<ULocalPlayer*>& GetLocalPlayers() const { return LocalPlayers; }

    static void BindReflection(TClassBinder<UGameInstance>& Binder);

private:
    TArray<ULocalPlayer*> LocalPlayers;
};
