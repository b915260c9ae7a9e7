#pragma once

#include "Core/CoreTypes.h"
#include "CoreUObject/ClassMacros.h"

class AActor;
template <typename T>
class TStructBinder;

/** Where, how many and how fast one arena entry spawns its enemies. */
struct FSpawnInfo
{
    DECLARE_STRUCT(FSpawnInfo)

    /** Enemies spawn at this actor's location and with its rotation; nothing spawns without it. */
    AActor* SpawnLocationObjectRef = nullptr;
    /** Seconds between two spawns of an entry without a radius. */
    float TimeBetweenSpawns = 1.0f;
    /** Enemies per start; also the number of timer slots the entry gets at begin-play. */
    int32 NumberOfEnemies = 0;
    /** World units. 0 spawns one after another at the reference; otherwise all at once, each walk step within it. */
    float SpawnRadius = 0.0f;
    /** Seconds added to the delay of every spawn of the entry. */
    float SpawnDelay = 0.0f;
    /** Written at begin-play for content: NumberOfEnemies * TimeBetweenSpawns + the arena's initial delay. */
    float InRate = 0.0f;

    static void BindReflection(TStructBinder<FSpawnInfo>& Binder);
};
