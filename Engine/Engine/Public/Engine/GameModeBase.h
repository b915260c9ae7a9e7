#pragma once

#include "Engine/Actor.h"

template <typename T>
class TClassBinder;

/**
 * The base of a game's game mode: the actor that holds the rules of a match. The runtime gives it no rules of its
 * own yet; it is an actor of the configuration category "Game" that games subclass.
 */
class AGameModeBase : public AActor
{
    DECLARE_CLASS(AGameModeBase, AActor)

public:
    explicit AGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    static void BindReflection(TClassBinder<AGameModeBase>& Binder);
};
