// The asynchronous save of the game's save game: what the game thread pays for one AsyncSaveGameToSlot call (the
// copy of the stored values), against a plain copy of the same items in a struct array, and what the worker pays
// to serialise, checksum and write it.

#include "Core/Paths.h"
#include "Engine/AsyncSaveGameQueue.h"
#include "Engine/GameplayStatics.h"
#include "Engine/SaveGameHeader.h"
#include "RPGSaveGame.h"
#include "TestWorld.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <vector>

namespace
{
using FClock = std::chrono::steady_clock;

/** Slots go to memory when it can (/dev/shm), so the figures are the engine's, not the disk's flushes. */
class FBenchSavedDir
{
public:
    FBenchSavedDir()
    {
        const std::filesystem::path Base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string Template = (Base / "VellmoorBench.XXXXXX").string();
        Root = ::mkdtemp(Template.data()) ? Template : (Base / "VellmoorBench").string();
        FPaths::SetProjectSavedDir(Root + "/Saved");
    }
    ~FBenchSavedDir()
    {
        FPaths::SetProjectSavedDir("");
        std::error_code Error;
        std::filesystem::remove_all(Root, Error);
    }

private:
    std::string Root;
};

/** The game's save game holding Count owned items (a potion's count and level each) and a few slotted ones. */
URPGSaveGame* MakeSaveGame(int32 Count)
{
    auto* SaveGame = Cast<URPGSaveGame>(UGameplayStatics::CreateSaveGameObject(URPGSaveGame::StaticClass()));
    SaveGame->AddToRoot();
    for (int32 Index = 0; Index < Count; ++Index)
    {
        SaveGame->InventoryData.Add(FPrimaryAssetId("Potion", *FString::Printf("Potion_%d", Index)),
                                    FRPGItemData(1 + Index % 99, 1 + Index % 10));
    }
    for (int32 Slot = 0; Slot < 4; ++Slot)
    {
        SaveGame->SlottedItems.Add(FRPGItemSlot("Potion", Slot), FPrimaryAssetId("Potion", "Potion_0"));
    }
    SaveGame->UserId = "Player One";
    return SaveGame;
}

/** The same items as plain data: what a copy of them costs at the least. */
struct FPlainItem
{
    uint64 Type;
    uint64 Name;
    int32 Count;
    int32 Level;
};

double Seconds(FClock::duration Duration)
{
    return std::chrono::duration<double>(Duration).count();
}

/** Reports the ratio of the measured time per iteration to the plain loop's, timed in the same iterations. */
void ReportAgainstPlainLoop(benchmark::State& State, double MeasuredSeconds, double PlainSeconds)
{
    const double Iterations = static_cast<double>(State.iterations());
    State.counters["plain_loop_us"] = benchmark::Counter(PlainSeconds * 1e6 / Iterations);
    State.counters["x_plain_loop"] = benchmark::Counter(PlainSeconds > 0.0 ? MeasuredSeconds / PlainSeconds : 0.0);
}

/**
 * Game-thread time of one asynchronous save of N items. The worker's part, the completion and the collection of
 * the copy run outside the timed region; a plain copy of N items is timed in the same iterations.
 */
void BM_AsyncSaveGameThread(benchmark::State& State)
{
    const int32 Count = static_cast<int32>(State.range(0));
    FTestWorld World;
    FBenchSavedDir SavedDir;
    URPGSaveGame* SaveGame = MakeSaveGame(Count);
    std::vector<FPlainItem> Plain(static_cast<size_t>(Count));
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Plain[static_cast<size_t>(Index)] = {1, static_cast<uint64>(Index), 1 + Index % 99, 1 + Index % 10};
    }
    double PlainSeconds = 0.0;
    double CallSeconds = 0.0;
    int32 Failures = 0;
    for (auto _ : State)
    {
        const FClock::time_point PlainStart = FClock::now();
        std::vector<FPlainItem> Copy = Plain;
        benchmark::DoNotOptimize(Copy.data());
        const FClock::time_point Start = FClock::now();
        UGameplayStatics::AsyncSaveGameToSlot(SaveGame, "Bench", 0,
                                              FAsyncSaveGameToSlotDelegate::CreateLambda(
                                                  [&Failures](const FString&, int32, bool bOk) { Failures += !bOk; }));
        const FClock::time_point End = FClock::now();
        State.SetIterationTime(Seconds(End - Start));
        CallSeconds += Seconds(End - Start);
        PlainSeconds += Seconds(Start - PlainStart);
        FAsyncSaveGameQueue::Get().DeliverCompletions();
        CollectGarbage();
    }
    ReportAgainstPlainLoop(State, CallSeconds, PlainSeconds);
    State.SetItemsProcessed(State.iterations() * Count);
    SaveGame->RemoveFromRoot();
    if (Failures > 0)
    {
        State.SkipWithError("a save reported failure; check the saved folder");
    }
}
BENCHMARK(BM_AsyncSaveGameThread)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

/**
 * The worker's part before the disk: the slot's bytes (tagged serialisation and CRC-32) of N items, against a
 * plain loop writing the same items' fields into a byte buffer.
 */
void BM_SaveGameToMemory(benchmark::State& State)
{
    const int32 Count = static_cast<int32>(State.range(0));
    FTestWorld World;
    URPGSaveGame* SaveGame = MakeSaveGame(Count);
    std::vector<FPlainItem> Plain(static_cast<size_t>(Count), FPlainItem{1, 2, 3, 4});
    double PlainSeconds = 0.0;
    double SaveSeconds = 0.0;
    int64 Bytes = 0;
    for (auto _ : State)
    {
        const FClock::time_point PlainStart = FClock::now();
        std::vector<uint8> Buffer(Plain.size() * sizeof(FPlainItem));
        std::memcpy(Buffer.data(), Plain.data(), Buffer.size());
        benchmark::DoNotOptimize(Buffer.data());
        const FClock::time_point Start = FClock::now();
        TArray<uint8> SaveData;
        UGameplayStatics::SaveGameToMemory(SaveGame, SaveData);
        benchmark::DoNotOptimize(SaveData.GetData());
        const FClock::time_point End = FClock::now();
        PlainSeconds += Seconds(Start - PlainStart);
        SaveSeconds += Seconds(End - Start);
        Bytes = SaveData.Num();
    }
    ReportAgainstPlainLoop(State, SaveSeconds, PlainSeconds);
    State.counters["bytes_per_item"] = benchmark::Counter(static_cast<double>(Bytes) / Count);
    State.SetItemsProcessed(State.iterations() * Count);
    SaveGame->RemoveFromRoot();
}
BENCHMARK(BM_SaveGameToMemory)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/** CRC-32 of N KiB, against a plain loop summing the same bytes. */
void BM_Crc32(benchmark::State& State)
{
    std::vector<uint8> Bytes(static_cast<size_t>(State.range(0)) * 1024);
    for (size_t Index = 0; Index < Bytes.size(); ++Index)
    {
        Bytes[Index] = static_cast<uint8>(Index * 131u);
    }
    double PlainSeconds = 0.0;
    double CrcSeconds = 0.0;
    for (auto _ : State)
    {
        const FClock::time_point PlainStart = FClock::now();
        uint32 Sum = 0;
        for (const uint8 Byte : Bytes)
        {
            Sum += Byte;
        }
        benchmark::DoNotOptimize(Sum);
        const FClock::time_point Start = FClock::now();
        benchmark::DoNotOptimize(FSaveGameHeader::Crc32(Bytes.data(), static_cast<int64>(Bytes.size())));
        const FClock::time_point End = FClock::now();
        PlainSeconds += Seconds(Start - PlainStart);
        CrcSeconds += Seconds(End - Start);
    }
    ReportAgainstPlainLoop(State, CrcSeconds, PlainSeconds);
    State.SetBytesProcessed(State.iterations() * static_cast<int64>(Bytes.size()));
}
BENCHMARK(BM_Crc32)->Arg(16)->Arg(1024);
} // namespace

BENCHMARK_MAIN();
