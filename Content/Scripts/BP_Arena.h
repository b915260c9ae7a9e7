#pragma once

#include "Arena/Arena.h"

/**
 * Content's arena: one wave of goblins spawned at the arena itself, one a second, started when play begins and
 * reporting every spawn, and its clearing, on screen.
 */
class ABP_Arena : public AArena
{
    DECLARE_CLASS(ABP_Arena, AArena)

public:
    explicit ABP_Arena(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Goblins in the wave. */
    int32 GoblinCount = 3;

    void BeginPlay() override;

    void ReportSpawn(FVector SpawnLocation, FRotator SpawnRotation, TSubclassOf<ACharacter> Type);
    void ReportCleared();

    static void BindReflection(TClassBinder<ABP_Arena>& Binder);
};
