#pragma once

#include "CoreUObject/SubclassOf.h"
#include "Engine/Actor.h"

class AGameStateBase;
class APlayerController;

template <typename T>
class TClassBinder;

/**
 * The base of a game's game mode: the actor that holds the rules of a match. It names the classes of the match's
 * game state and player controllers; the runtime adds few rules of its own. It is an actor of the configuration
 * category "Game" that games subclass.
 */
class AGameModeBase : public AActor
{
    DECLARE_CLASS(AGameModeBase, AActor)

public:
    explicit AGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The class of the match's game state; AGameStateBase unless a subclass names another. */
    TSubclassOf<AGameStateBase> GameStateClass;
    /** The class of the players' controllers; APlayerController unless a subclass names another. */
    TSubclassOf<APlayerController> PlayerControllerClass;

    /** Whether the match is over; the engine's game mode never ends one. */
    virtual bool HasMatchEnded() const;
    /** Restarts the level's match in place; the engine's game mode has nothing to restart, so games define it. */
    virtual void ResetLevel();

    static void BindReflection(TClassBinder<AGameModeBase>& Binder);
};
