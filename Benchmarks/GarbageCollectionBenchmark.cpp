// A collection over a world of N of content's goblins, every object reachable, after an earlier world of the same
// size was torn down and collected (so the object array has as many freed slots as live ones): what the engine's
// periodic collection costs during play.

#include "BenchmarkContent.h"
#include "BenchmarkSupport.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/UObjectArray.h"
#include "TestWorld.h"

#include <cstdint>
#include <vector>

namespace
{
void SpawnGoblins(UWorld* World, int32 Count)
{
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Bench::SpawnGoblin(
            World, FVector(static_cast<float>(Index % 100) * 100.0f, static_cast<float>(Index / 100) * 100.0f, 0.0f));
    }
}

int32 CountLiveObjects()
{
    int32 Live = 0;
    FUObjectArray::Get().ForEachObject([&Live](UObject*) { ++Live; });
    return Live;
}

/** The lower bound: marking a plain graph of as many nodes, each referencing its outer, from one root. */
struct FPlainGraph
{
    struct FNode
    {
        int32 Outer = -1;
        int32 FirstReference = 0;
        int32 NumReferences = 0;
        bool bReachable = false;
    };

    std::vector<FNode> Nodes;
    std::vector<int32> References;
    std::vector<int32> Pending;

    explicit FPlainGraph(int32 Count)
        : Nodes(static_cast<size_t>(Count))
    {
        // Node 0 is the world; it references every eighth node (an actor), which references the next seven.
        constexpr int32 PartsPerActor = 8;
        for (int32 Index = 0; Index < Count; ++Index)
        {
            FNode& Node = Nodes[static_cast<size_t>(Index)];
            Node.FirstReference = static_cast<int32>(References.size());
            const bool bActor = Index % PartsPerActor == 1;
            Node.Outer = Index == 0 ? -1 : (bActor ? 0 : Index - (Index - 1) % PartsPerActor);
            if (Index == 0)
            {
                for (int32 Actor = 1; Actor < Count; Actor += PartsPerActor)
                {
                    References.push_back(Actor);
                }
            }
            else if (bActor)
            {
                for (int32 Part = Index + 1; Part < Index + PartsPerActor && Part < Count; ++Part)
                {
                    References.push_back(Part);
                }
            }
            Node.NumReferences = static_cast<int32>(References.size()) - Node.FirstReference;
        }
    }

    int64_t Collect()
    {
        for (FNode& Node : Nodes)
        {
            Node.bReachable = false;
        }
        Mark(0);
        while (!Pending.empty())
        {
            const FNode& Node = Nodes[static_cast<size_t>(Pending.back())];
            Pending.pop_back();
            if (Node.Outer >= 0)
            {
                Mark(Node.Outer);
            }
            for (int32 Reference = 0; Reference < Node.NumReferences; ++Reference)
            {
                Mark(References[static_cast<size_t>(Node.FirstReference + Reference)]);
            }
        }
        int64_t Unreachable = 0;
        for (const FNode& Node : Nodes)
        {
            Unreachable += Node.bReachable ? 0 : 1;
        }
        return Unreachable;
    }

    void Mark(int32 Index)
    {
        FNode& Node = Nodes[static_cast<size_t>(Index)];
        if (!Node.bReachable)
        {
            Node.bReachable = true;
            Pending.push_back(Index);
        }
    }
};

void BM_CollectGarbage(benchmark::State& State)
{
    const int32 Count = static_cast<int32>(State.range(0));
    {
        FTestWorld Earlier;
        SpawnGoblins(Earlier.Get(), Count);
    }
    FTestWorld World;
    SpawnGoblins(World.Get(), Count);
    CollectGarbage();
    const int32 Objects = CountLiveObjects();

    Bench::FIterationTimer Timer(State);
    int32 Freed = 0;
    for (auto _ : State)
    {
        Timer.Time([&] { Freed += CollectGarbage(); });
    }
    if (Freed != 0)
    {
        State.SkipWithError("a collection freed an object of the playing world");
    }
    State.counters["Objects"] = benchmark::Counter(static_cast<double>(Objects));
    State.SetItemsProcessed(State.iterations() * Objects);

    FPlainGraph Plain(Objects);
    Timer.ReportAgainst(Bench::MeasureLowerBound([&] { benchmark::DoNotOptimize(Plain.Collect()); }));
}
BENCHMARK(BM_CollectGarbage)->Apply(Bench::Sizes)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
