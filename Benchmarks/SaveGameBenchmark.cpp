// The asynchronous save of the game's save game: what the game thread pays for one AsyncSaveGameToSlot call (the
// copy of the stored values), and what the save worker pays to serialise and checksum it.

#include "BenchmarkSupport.h"
#include "Core/Paths.h"
#include "CoreUObject/GarbageCollection.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/SaveGame/AsyncSaveGameQueue.h"
#include "Engine/SaveGame/SaveGameHeader.h"
#include "RPGSaveGame.h"
#include "TestWorld.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace
{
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

std::vector<FPlainItem> PlainItems(int32 Count)
{
    std::vector<FPlainItem> Items(static_cast<size_t>(Count));
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Items[static_cast<size_t>(Index)] = {1, static_cast<uint64>(Index), 1 + Index % 99, 1 + Index % 10};
    }
    return Items;
}

/**
 * Game-thread time of one asynchronous save of N items. The worker's part, the completion and the collection of
 * the copy stay outside the timed call; the lower bound copies the same items as a plain struct array.
 */
void BM_AsyncSaveGameThread(benchmark::State& State)
{
    const int32 Count = static_cast<int32>(State.range(0));
    FTestWorld World;
    FBenchSavedDir SavedDir;
    URPGSaveGame* SaveGame = MakeSaveGame(Count);
    int32 Failures = 0;
    Bench::FIterationTimer Timer(State);
    for (auto _ : State)
    {
        Timer.Time(
            [&]
            {
                UGameplayStatics::AsyncSaveGameToSlot(
                    SaveGame, "Bench", 0,
                    FAsyncSaveGameToSlotDelegate::CreateLambda([&Failures](const FString&, int32, bool bOk)
                                                               { Failures += bOk ? 0 : 1; }));
            });
        FAsyncSaveGameQueue::Get().DeliverCompletions();
        CollectGarbage();
    }
    SaveGame->RemoveFromRoot();
    if (Failures > 0)
    {
        State.SkipWithError("a save reported failure; check the saved folder");
    }
    State.SetItemsProcessed(State.iterations() * Count);

    const std::vector<FPlainItem> Plain = PlainItems(Count);
    Timer.ReportAgainst(Bench::MeasureLowerBound(
        [&]
        {
            std::vector<FPlainItem> Copy = Plain;
            benchmark::DoNotOptimize(Copy.data());
        }));
}
BENCHMARK(BM_AsyncSaveGameThread)->Apply(Bench::Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

/**
 * The worker's part before the disk: a slot's bytes (tagged serialisation and CRC-32) of N items. The lower bound
 * writes the same items' fields into a byte buffer.
 */
void BM_SaveGameToMemory(benchmark::State& State)
{
    const int32 Count = static_cast<int32>(State.range(0));
    FTestWorld World;
    URPGSaveGame* SaveGame = MakeSaveGame(Count);
    int64 Bytes = 0;
    Bench::FIterationTimer Timer(State);
    for (auto _ : State)
    {
        Timer.Time(
            [&]
            {
                TArray<uint8> SaveData;
                UGameplayStatics::SaveGameToMemory(SaveGame, SaveData);
                Bytes = SaveData.Num();
            });
    }
    SaveGame->RemoveFromRoot();
    State.counters["BytesPerItem"] = benchmark::Counter(static_cast<double>(Bytes) / Count);
    State.SetItemsProcessed(State.iterations() * Count);

    const std::vector<FPlainItem> Plain = PlainItems(Count);
    Timer.ReportAgainst(Bench::MeasureLowerBound(
        [&]
        {
            std::vector<uint8> Buffer(Plain.size() * sizeof(FPlainItem));
            std::memcpy(Buffer.data(), Plain.data(), Buffer.size());
            benchmark::DoNotOptimize(Buffer.data());
        }));
}
BENCHMARK(BM_SaveGameToMemory)->Apply(Bench::Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

/** CRC-32 of a slot of N KiB; the lower bound sums the same bytes. */
void BM_SaveGameCrc32(benchmark::State& State)
{
    std::vector<uint8> Bytes(static_cast<size_t>(State.range(0)) * 1024);
    for (size_t Index = 0; Index < Bytes.size(); ++Index)
    {
        Bytes[Index] = static_cast<uint8>(Index * 131u);
    }
    Bench::FIterationTimer Timer(State);
    for (auto _ : State)
    {
        Timer.Time(
            [&] { benchmark::DoNotOptimize(FSaveGameHeader::Crc32(Bytes.data(), static_cast<int64>(Bytes.size()))); });
    }
    State.SetBytesProcessed(State.iterations() * static_cast<int64>(Bytes.size()));
    Timer.ReportAgainst(Bench::MeasureLowerBound(
        [&]
        {
            uint32 Sum = 0;
            for (const uint8 Byte : Bytes)
            {
                Sum += Byte;
            }
            benchmark::DoNotOptimize(Sum);
        }));
}
BENCHMARK(BM_SaveGameCrc32)->Arg(16)->Arg(1024)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace
