#pragma once

#include "CoreUObject/SubclassOf.h"
#include "Engine/GameFramework/Actor.h"

class AController;
class AGameStateBase;
class APawn;
class APlayerController;
class UPlayer;

template <typename T>
class TClassBinder;

/**
 * The base of a game's game mode: the actor that holds the rules of a match, on the authority only. The world
 * spawns it when it starts (UWorld::SetGameMode), before any player joins. It spawns the match's game state, logs
 * players in (a controller of PlayerControllerClass each), starts them with a pawn of DefaultPawnClass at the
 * level's player start, and begins play for the world (StartPlay). It is an actor of the configuration category
 * "Game" that games subclass.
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
    /** The class of pawn a starting player gets; none starts players without a pawn. */
    TSubclassOf<APawn> DefaultPawnClass;

    /** The game state spawned with the game mode; null before. */
    AGameStateBase* GameState = nullptr;

    /** Whether the match is over; the engine's game mode never ends one. */
    virtual bool HasMatchEnded() const;
    /** Restarts the level's match in place; the engine's game mode has nothing to restart, so games define it. */
    virtual void ResetLevel();

    /** Spawns the game state (owner this game mode) once the components are initialised. */
    void PostInitializeComponents() override;

    /**
     * Logs NewPlayer in: spawns its controller (SpawnPlayerController) and links the two. Null when no controller
     * could be spawned. PostLogin follows.
     */
    virtual APlayerController* Login(UPlayer* NewPlayer);
    /** After a login: turns cheats on when they are allowed, then starts the player (RestartPlayer). */
    virtual void PostLogin(APlayerController* NewPlayer);
    /** Spawns a controller of PlayerControllerClass at the origin. */
    virtual APlayerController* SpawnPlayerController();
    /** Whether NewPlayer may use cheats: a standalone game allows them. */
    virtual bool AllowCheats(APlayerController* NewPlayer);

    /** Gives NewPlayer a pawn of DefaultPawnClass at its player start and has it possess the pawn. */
    virtual void RestartPlayer(AController* NewPlayer);
    /** The first APlayerStart of the world in spawn order, or null (pawns then start at the origin). */
    virtual AActor* FindPlayerStart(AController* Player);
    /** Spawns the default pawn at StartSpot's location and rotation (the origin without one); null on failure. */
    virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);

    /** Begins play for the world: through the game state (AGameStateBase::HandleBeginPlay). */
    virtual void StartPlay();

    static void BindReflection(TClassBinder<AGameModeBase>& Binder);
};
