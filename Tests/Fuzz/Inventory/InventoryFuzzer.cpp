// The player controller's inventory, loaded from a save game read from slot bytes, against the project's items.
#include "FuzzProject.h"

#include "Core/MemoryReader.h"
#include "Core/MemoryWriter.h"
#include "CoreUObject/GarbageCollection.h"
#include "Engine/Application/GameEngine.h"
#include "Engine/Assets/ContentAssetLoader.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/SaveGame/AsyncSaveGameQueue.h"
#include "Engine/SaveGame/SaveGameHeader.h"
#include "Items/RPGItem.h"
#include "RPGGameInstanceBase.h"
#include "RPGPlayerControllerBase.h"
#include "RPGSaveGame.h"
#include "TestWorld.h"

namespace
{
/** The engine, world, game instance and controller every input is loaded into; made once, rooted for the run. */
struct FInventoryScene
{
    // The game instance needs the world as its outer, and is set on the world before the
    // controller is spawned into it. Engine, world, instance and controller are rooted because
    // each input ends with a garbage collection.
    FInventoryScene()
    {
        UGameEngine* Engine = NewObject<UGameEngine>();
        Engine->AddToRoot();
        GEngine = Engine;
        Engine->Init();
        World = new FTestWorld();
        World->Get()->AddToRoot();
        GameInstance = NewObject<URPGGameInstanceBase>(World->Get());
        GameInstance->AddToRoot();
        // CheckInventory holds loaded slots against this table: one Potion, two Skill and one
        // Weapon slot.
        GameInstance->ItemSlotsPerType.Add(FPrimaryAssetType("Potion"), 1);
        GameInstance->ItemSlotsPerType.Add(FPrimaryAssetType("Skill"), 2);
        GameInstance->ItemSlotsPerType.Add(FPrimaryAssetType("Weapon"), 1);
        GameInstance->SetSavingEnabled(true);
        World->Get()->SetGameInstance(GameInstance);
        Controller = World->Spawn<ARPGPlayerControllerBase>();
        Controller->AddToRoot();
    }

    FTestWorld* World = nullptr;
    URPGGameInstanceBase* GameInstance = nullptr;
    ARPGPlayerControllerBase* Controller = nullptr;
};

// Set once in LLVMFuzzerInitialize, then shared by all inputs, so the controller's state carries
// over from one to the next.
FInventoryScene* Scene = nullptr;

/** The input as slot bytes whose header describes the rest (see the save-file target), or as it is. */
TArray<uint8> AsSlot(const uint8_t* Data, size_t Size)
{
    const TArray<uint8> Input(Data, static_cast<int32>(Size));
    FMemoryReader Reader(Input);
    FSaveGameHeader Header;
    Header.Serialize(Reader);
    // Bytes without a readable header go on unchanged, so the loader also meets malformed slots.
    if (Reader.IsError())
    {
        return Input;
    }
    // Size and CRC are recomputed because a mutated payload would hardly ever match its stored
    // ones, and loading would stop at the header. With 100 input bytes and a header ending at 40,
    // PayloadSize becomes 60 and the CRC covers those 60 bytes.
    const int64 PayloadStart = Reader.Tell();
    Header.PayloadSize = static_cast<int32>(Input.Num() - PayloadStart);
    Header.PayloadCrc = FSaveGameHeader::Crc32(Input.GetData() + PayloadStart, Header.PayloadSize);
    TArray<uint8> Slot;
    FMemoryWriter Writer(Slot);
    Header.Serialize(Writer);
    Writer.Serialize(const_cast<uint8*>(Input.GetData() + PayloadStart), Header.PayloadSize);
    return Slot;
}

/** An item the inventory holds is one of the project's item assets, read from a file inside Content/. */
void CheckItem(const URPGItem* Item, const char* Where)
{
    // Comes first because the next line dereferences Item.
    FUZZ_CHECK(IsValid(Item), "%s holds a null or destroyed item", Where);
    const FString PackageName = Item->GetOutermost()->GetName();
    FString Package;
    FString Object;
    FUZZ_CHECK(FContentAssetLoader::ParseObjectPath(PackageName, Package, Object), "%s holds %s, not a content asset",
               Where, *PackageName);
    const std::filesystem::path File(FContentAssetLoader::PackageNameToFilename(Package).ToStdString());
    FUZZ_CHECK(FFuzzProject::IsInside(File, FFuzzProject::ContentDir()) && std::filesystem::is_regular_file(File),
               "%s holds %s, read from %s", Where, *PackageName, File.c_str());
}

void CheckInventory(const URPGSaveGame& SaveGame)
{
    const ARPGPlayerControllerBase& Controller = *Scene->Controller;
    for (const auto& Pair : Controller.InventoryData)
    {
        CheckItem(Pair.Key, "the inventory");
        // Checked one way only: a saved item may be absent from the controller, but an owned one
        // must be in the save. An item left over from an earlier input would fail here.
        FUZZ_CHECK(SaveGame.InventoryData.Contains(Pair.Key->GetPrimaryAssetId()), "%s is owned but not in the save",
                   *Pair.Key->GetName());
    }
    for (const auto& Pair : Controller.SlottedItems)
    {
        FUZZ_CHECK(Scene->GameInstance->IsValidItemSlot(Pair.Key), "slot %s %d is not configured",
                   *Pair.Key.ItemType.ToString(), Pair.Key.SlotNumber);
        // A configured slot may be empty, so null is accepted here, unlike in the inventory above.
        if (Pair.Value)
        {
            CheckItem(Pair.Value, "a slot");
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FFuzzProject::Start();
    Scene = new FInventoryScene();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // The result is passed on untested, so HandleSaveGameLoaded has to accept whatever a refused
    // slot yields. It must also leave a current save, since the check below dereferences it.
    USaveGame* Loaded = UGameplayStatics::LoadGameFromMemory(AsSlot(Data, Size));
    Scene->GameInstance->HandleSaveGameLoaded(Loaded);
    Scene->Controller->LoadInventory();
    CheckInventory(*Scene->GameInstance->GetCurrentSaveGame());
    // Repeats until a pass delivers nothing, so completions that this input queued do not run
    // during the next one.
    while (FAsyncSaveGameQueue::Get().DeliverCompletions() > 0)
    {
    }
    CollectGarbage();
    return 0;
}
