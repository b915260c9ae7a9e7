#pragma once

#include "Engine/GameFramework/Actor.h"

template <typename T>
class TClassBinder;

/** Where a level's players begin: the game mode spawns a joining player's pawn at the first one in the level. */
class APlayerStart : public AActor
{
    DECLARE_CLASS(APlayerStart, AActor)

public:
    explicit APlayerStart(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    static void BindReflection(TClassBinder<APlayerStart>& Binder);
};
