// Spawning N of content's goblins into a world that plays, and tearing that world down at the end of play.

#include "BenchmarkContent.h"
#include "BenchmarkSupport.h"
#include "Characters/RPGCharacterBase.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Registration.h"
#include "Engine/World/World.h"
#include "TestWorld.h"

#include <memory>
#include <vector>

namespace
{
/** The lower bound of a spawn: a heap object the size of a character's parts, set up and kept in a list. */
struct FPlainCharacter
{
    FVector Location;
    FRotator Rotation;
    float Attributes[8] = {1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f};
    std::vector<int32> Abilities;
    std::vector<float> Effects;
};

double PlainSpawnSeconds(int32 Count)
{
    return Bench::MeasureLowerBound(
        [Count]
        {
            std::vector<std::unique_ptr<FPlainCharacter>> Characters;
            for (int32 Index = 0; Index < Count; ++Index)
            {
                auto Character = std::make_unique<FPlainCharacter>();
                Character->Location = FVector(static_cast<float>(Index), 0.0f, 0.0f);
                Character->Abilities.push_back(Index);
                Character->Effects.push_back(1.0f);
                Characters.push_back(std::move(Character));
            }
            benchmark::DoNotOptimize(Characters.data());
        });
}

void SpawnGoblins(UWorld* World, int32 Count)
{
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Bench::SpawnGoblin(
            World, FVector(static_cast<float>(Index % 100) * 100.0f, static_cast<float>(Index / 100) * 100.0f, 0.0f));
    }
}

/** A world that plays, made after the reflected types are registered (the benchmark may be the first to run). */
UWorld* MakePlayingWorld()
{
    ProcessNewlyLoadedUObjects();
    UWorld* World = UWorld::CreateWorld(FName("SpawnBench"));
    World->BeginPlay();
    return World;
}

void BM_SpawnCharacters(benchmark::State& State)
{
    const int32 Count = static_cast<int32>(State.range(0));
    Bench::FIterationTimer Timer(State);
    for (auto _ : State)
    {
        UWorld* World = MakePlayingWorld();
        Timer.Time([&] { SpawnGoblins(World, Count); });
        World->DestroyWorld();
        CollectGarbage();
    }
    State.SetItemsProcessed(State.iterations() * Count);
    Timer.ReportAgainst(PlainSpawnSeconds(Count));
}
BENCHMARK(BM_SpawnCharacters)->Apply(Bench::Sizes)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DestroyWorld(benchmark::State& State)
{
    const int32 Count = static_cast<int32>(State.range(0));
    Bench::FIterationTimer Timer(State);
    for (auto _ : State)
    {
        UWorld* World = MakePlayingWorld();
        SpawnGoblins(World, Count);
        Timer.Time([&] { World->DestroyWorld(); });
        CollectGarbage();
    }
    State.SetItemsProcessed(State.iterations() * Count);

    // The lower bound: ending each plain character's play (a flag) and dropping the list.
    Timer.ReportAgainst(Bench::MeasureLowerBound(
        [Count]
        {
            std::vector<FPlainCharacter> Characters(static_cast<size_t>(Count));
            for (FPlainCharacter& Character : Characters)
            {
                Character.Effects.clear();
            }
            benchmark::DoNotOptimize(Characters.data());
        }));
}
BENCHMARK(BM_DestroyWorld)->Apply(Bench::Sizes)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
