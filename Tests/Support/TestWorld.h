#pragma once

#include "Core/MathUtility.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Application/Engine.h"
#include "Engine/World/World.h"

#include <cmath>

/**
 * A world owned by one test: made (and, unless asked otherwise, begun) at construction; at destruction every actor
 * ends play, the world is torn down and the collector runs, so nothing of it reaches the next test. Frames are
 * 1/60 s and are the engine's frames (UEngine::RunFrame): finished save writes are delivered, the world ticks, and
 * with a test engine (FTestEngine) garbage is collected periodically, as in the program.
 *
 *   FTestWorld World;
 *   AMyActor* Actor = World.Spawn<AMyActor>(FVector(100.0f, 0.0f, 0.0f));
 *   World.TickSeconds(0.5f);
 */
class FTestWorld
{
public:
    static constexpr float DeltaSeconds = 1.0f / 60.0f;

    explicit FTestWorld(bool bBeginPlay = true, FName WorldName = FName("TestWorld"))
    {
        ProcessNewlyLoadedUObjects();
        World = UWorld::CreateWorld(WorldName);
        if (bBeginPlay)
        {
            World->BeginPlay();
        }
    }
    ~FTestWorld()
    {
        World->DestroyWorld();
        CollectGarbage();
    }
    FTestWorld(const FTestWorld&) = delete;
    FTestWorld& operator=(const FTestWorld&) = delete;

    UWorld* Get() const { return World; }
    UWorld* operator->() const { return World; }

    void BeginPlay() { World->BeginPlay(); }

    /** Ticks Frames frames of 1/60 s. */
    void Tick(int32 Frames = 1)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            UEngine::RunFrame(World, DeltaSeconds);
        }
    }
    /** Ticks the frames needed to cover Seconds (rounded up to whole frames). */
    void TickSeconds(float Seconds) { Tick(FramesFor(Seconds)); }
    /** The number of 1/60 s frames that cover Seconds. */
    static int32 FramesFor(float Seconds)
    {
        return static_cast<int32>(std::ceil(static_cast<double>(Seconds) * 60.0 - 1.0e-3));
    }

    template <typename T>
    T* Spawn(const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator,
             UClass* Class = T::StaticClass())
    {
        return World->SpawnActor<T>(Class, Location, Rotation);
    }

private:
    UWorld* World = nullptr;
};

/** Points GEngine at an engine of the test's own for the test's life; the previous engine comes back after. */
class FTestEngine
{
public:
    FTestEngine()
        : Engine(NewObject<UEngine>())
        , Previous(GEngine)
    {
        Engine->AddToRoot();
        GEngine = Engine;
    }
    ~FTestEngine()
    {
        GEngine = Previous;
        Engine->RemoveFromRoot();
        Engine->MarkPendingKill();
    }
    FTestEngine(const FTestEngine&) = delete;
    FTestEngine& operator=(const FTestEngine&) = delete;

    UEngine* Get() const { return Engine; }
    UEngine* operator->() const { return Engine; }

private:
    UEngine* Engine;
    UEngine* Previous;
};
