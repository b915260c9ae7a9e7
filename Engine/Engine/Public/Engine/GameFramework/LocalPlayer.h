#pragma once

#include "Engine/GameFramework/Player.h"

class APlayerController;
class UGameViewportClient;
class UWorld;

/** A player at this machine: it sees the game through a viewport client (null for one that has none). */
class ULocalPlayer : public UPlayer
{
    DECLARE_CLASS(ULocalPlayer, UPlayer)

public:
    explicit ULocalPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The game viewport client this player is shown in; not owned (the engine owns its GameViewport). */
    UGameViewportClient* ViewportClient = nullptr;

    /** Joins InWorld: logs in through its game mode (UWorld::SpawnPlayActor); the new controller, or null. */
    APlayerController* SpawnPlayActor(UWorld* InWorld);

    static void BindReflection(TClassBinder<ULocalPlayer>& Binder);
};
