#pragma once

#include "Engine/GameFramework/Actor.h"

template <typename T>
class TClassBinder;

/**
 * The state of a match that every player may see; the game mode spawns it. It starts the world's begin-play when
 * the game mode starts play; games subclass it.
 */
class AGameStateBase : public AActor
{
    DECLARE_CLASS(AGameStateBase, AActor)

public:
    explicit AGameStateBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Called by the game mode's StartPlay: begins play for every actor of the world (UWorld::NotifyBeginPlay). */
    virtual void HandleBeginPlay();
    bool HasBegunPlay() const { return bReplicatedHasBegunPlay; }

    static void BindReflection(TClassBinder<AGameStateBase>& Binder);

private:
    bool bReplicatedHasBegunPlay = false;
};
