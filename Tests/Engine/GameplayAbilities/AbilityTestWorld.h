#pragma once

#include "Engine/World.h"

/** A world of its own for one test, begun and ticked at 1/60 s. */
class FAbilityTestWorld
{
public:
    FAbilityTestWorld() : World(UWorld::CreateWorld("AbilityTestWorld")) { World->BeginPlay(); }
    ~FAbilityTestWorld() { World->DestroyWorld(); }

    template <typename T>
    T* Spawn()
    {
        return World->SpawnActor<T>();
    }

    /** Ticks whole frames of 1/60 s until Seconds have passed. */
    void TickSeconds(float Seconds)
    {
        const int32 Frames = FMath::RoundToInt(Seconds * 60.0f);
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            World->Tick(1.0f / 60.0f);
        }
    }

    UWorld* World;
};
