/*
 * Drives the game instance's loading, resetting and writing of save games in a temporary directory
 * and a test world. Writes go to the asynchronous queue; a completion, delivered by a frame or by
 * DeliverCompletions, either makes the instance idle or starts the one write that was waiting.
 * NumPending, IsSaving and IsSavePending show where in that cycle the instance stands. A loaded or
 * fresh save game is announced to script and native listeners, which the fixture records as text
 * in Log. Saving is off at first, so tests that need the slot switch it on.
 */
#include "RPGGameInstanceBase.h"
#include "RPGSaveGame.h"

#include "CoreUObject/PropertyTypes.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/SaveGame/AsyncSaveGameQueue.h"
#include "TemporarySavedDir.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// The axe and the potion are among the test instance's defaults and the gem is not, so a gem in an
// inventory must have come from a slot or from the test itself.
const FPrimaryAssetId Axe("Weapon", "Weapon_Axe");
const FPrimaryAssetId Health("Potion", "Potion_Health");
const FPrimaryAssetId Gem("Token", "Token_Gem");

/** Content's game instance: its defaults, and a script listener of the loaded event. */
class UTestSaveGameInstance : public URPGGameInstanceBase
{
    DECLARE_CLASS(UTestSaveGameInstance, URPGGameInstanceBase)

public:
    explicit UTestSaveGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
        // These two entries are why a fresh save game is logged with the number 2 throughout the
        // tests.
        DefaultInventory.Add(Axe, FRPGItemData(1, 1));
        DefaultInventory.Add(Health, FRPGItemData(3, 1));
        // Two slots for weapons, none for skills and no entry at all for potions give the three
        // situations the item slot test needs.
        ItemSlotsPerType.Add(FPrimaryAssetType("Weapon"), 2);
        ItemSlotsPerType.Add(FPrimaryAssetType("Skill"), 0);
    }

    std::vector<std::string> Log;

    // The number is the inventory size at the moment of the call, or -1 for a null save game, so
    // "script 3" means three items were already in place.
    void HandleLoaded(URPGSaveGame* SaveGame)
    {
        Log.push_back("script " + std::to_string(SaveGame ? SaveGame->InventoryData.Num() : -1));
    }

    // The two flags are protected in the game instance; these accessors open them to the tests.
    bool IsSaving() const { return bCurrentlySaving; }
    bool IsSavePending() const { return bPendingSaveRequested; }

    static void BindReflection(TClassBinder<UTestSaveGameInstance>& Binder)
    {
        // AddDynamic binds a function by its name, so the listener has to be known to reflection.
        VM_FUNCTION(Binder, HandleLoaded, EFunctionFlags::BlueprintCallable, "SaveGame");
    }
};
IMPLEMENT_CONTENT_CLASS(UTestSaveGameInstance, "/Game/Tests")

/** A save game of another class than the game's, as another program might leave in the slot. */
class UOtherSaveGame : public USaveGame
{
    // It derives straight from USaveGame, so a cast to URPGSaveGame gives null even though the
    // slot itself loads.
    DECLARE_CLASS(UOtherSaveGame, USaveGame)

public:
    explicit UOtherSaveGame(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
    }
    int32 Score = 7;
    static void BindReflection(TClassBinder<UOtherSaveGame>& Binder)
    {
        VM_PROPERTY(Binder, Score, EPropertyFlags::None);
    }
};
IMPLEMENT_CONTENT_CLASS(UOtherSaveGame, "/Game/Tests")

class GameInstanceSave : public ::testing::Test
{
protected:
    // Both listeners are bound before a test acts, so the first load is already recorded. Saving
    // is left in its initial state.
    void SetUp() override
    {
        GameInstance = NewObject<UTestSaveGameInstance>(World.Get());
        World->SetGameInstance(GameInstance);
        GameInstance->OnSaveGameLoaded.AddDynamic(GameInstance, &UTestSaveGameInstance::HandleLoaded);
        // The lambda reads the fixture's GameInstance pointer at the time of the call, so the
        // instance has to be alive whenever the event fires.
        GameInstance->NativeSaveGameLoadedEvent.AddLambda(
            [this](URPGSaveGame* SaveGame) {
                GameInstance->Log.push_back("native " + std::to_string(SaveGame ? SaveGame->InventoryData.Num() : -1));
            });
    }
    void TearDown() override
    {
        // One pass may not be enough: a completion can start the waiting write, which later brings
        // a completion of its own. The loop ends when a pass delivers nothing.
        while (FAsyncSaveGameQueue::Get().DeliverCompletions() > 0)
        {
        }
    }

    /** One engine frame, which delivers the finished writes first. */
    void Frame() { World.Tick(); }

    /** Stores a save game holding Items in the game instance's slot. */
    void StoreSlot(const TMap<FPrimaryAssetId, FRPGItemData>& Items)
    {
        // The slot is filled past the game instance, so neither its saving switch nor its current
        // save game plays a part.
        URPGSaveGame* Stored = Cast<URPGSaveGame>(UGameplayStatics::CreateSaveGameObject(URPGSaveGame::StaticClass()));
        Stored->InventoryData = Items;
        // One slotted item lets a test tell the stored slots from those of a fresh save game,
        // which are empty.
        Stored->SlottedItems.Add(FRPGItemSlot(FPrimaryAssetType("Weapon"), 0), Axe);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Stored, "SaveGame", 0));
    }

    // Each call loads the slot anew and so shows what is on the disk, not the instance's current
    // object. The result is null if the slot does not hold an URPGSaveGame.
    URPGSaveGame* SlotContents() const { return Cast<URPGSaveGame>(UGameplayStatics::LoadGameFromSlot("SaveGame", 0)); }

    // Members are destroyed in reverse order, so the world goes before the directory it may still
    // use.
    FTemporarySavedDir SavedDir;
    FTestWorld World;
    UTestSaveGameInstance* GameInstance = nullptr;
};

TEST_F(GameInstanceSave, RightAfterConstructionSavingIsOffAndTheSlotIsNotRead)
{
    // The gem serves as a marker: it would turn up in the inventory below if the slot were read.
    StoreSlot({{Gem, FRPGItemData(9, 9)}});
    FString SlotName;
    // Starting from -1 shows that the call really fills in the 0.
    int32 UserIndex = -1;
    GameInstance->GetSaveSlotInfo(SlotName, UserIndex);
    EXPECT_EQ(SlotName, FString("SaveGame"));
    EXPECT_EQ(UserIndex, 0);
    EXPECT_EQ(GameInstance->GetCurrentSaveGame(), nullptr);

    // The request is refused before anything reaches the queue.
    EXPECT_FALSE(GameInstance->WriteSaveGame());
    EXPECT_EQ(FAsyncSaveGameQueue::Get().NumPending(), 0);

    EXPECT_FALSE(GameInstance->LoadOrCreateSaveGame()) << "the slot exists, but saving is off";
    ASSERT_NE(GameInstance->GetCurrentSaveGame(), nullptr);
    EXPECT_EQ(GameInstance->GetCurrentSaveGame()->InventoryData, GameInstance->DefaultInventory);
    EXPECT_TRUE(GameInstance->GetCurrentSaveGame()->SlottedItems.IsEmpty());
}

TEST_F(GameInstanceSave, LoadingAStoredSaveGameAddsOnlyTheMissingDefaults)
{
    // The stored potion has count 1 and level 4 instead of the default 3 and 1, so overwriting it
    // with the default would show. Two stored items plus the missing axe make three.
    StoreSlot({{Health, FRPGItemData(1, 4)}, {Gem, FRPGItemData(2, 1)}});
    GameInstance->SetSavingEnabled(true);

    EXPECT_TRUE(GameInstance->LoadOrCreateSaveGame());
    const URPGSaveGame* Current = GameInstance->GetCurrentSaveGame();
    ASSERT_NE(Current, nullptr);
    EXPECT_EQ(Current->InventoryData.Num(), 3);
    EXPECT_EQ(Current->InventoryData.FindChecked(Health), FRPGItemData(1, 4)) << "a held default keeps its data";
    EXPECT_EQ(Current->InventoryData.FindChecked(Gem), FRPGItemData(2, 1)) << "items beyond the defaults stay";
    EXPECT_EQ(Current->InventoryData.FindChecked(Axe), FRPGItemData(1, 1)) << "the missing default is added";
    EXPECT_EQ(Current->SlottedItems.Num(), 1) << "slots are never touched";
    // The event reports 3 and not the 2 items stored, so listeners are called after the missing
    // defaults were added.
    EXPECT_EQ(GameInstance->Log, (std::vector<std::string>{"script 3", "native 3"}));
}

TEST_F(GameInstanceSave, SlotsThatCannotBeUsedGiveAFreshSaveGame)
{
    GameInstance->SetSavingEnabled(true);
    const struct
    {
        const char* What;
        std::string Bytes; // written over the slot file; empty: the slot is removed
        bool bOtherClass;
    } Cases[] = {{"no slot", "", false}, {"bad bytes", "\x01\x02garbage", false}, {"another class", "", true}};
    for (const auto& Case : Cases)
    {
        // The slot is removed first, so a row starts without what the previous one left there.
        UGameplayStatics::DeleteGameInSlot("SaveGame", 0);
        if (Case.bOtherClass)
        {
            ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(NewObject<UOtherSaveGame>(), "SaveGame", 0));
        }
        else if (!Case.Bytes.empty())
        {
            // The bytes are written without the save system, so the directory may have to be
            // created first.
            std::filesystem::create_directories(SavedDir.SaveGamesDir());
            std::ofstream(SavedDir.SaveGamesDir() / "SaveGame.sav", std::ios::binary) << Case.Bytes;
        }
        GameInstance->Log.clear();
        // False stands for a save game that was created rather than loaded; a usable current save
        // game exists either way.
        EXPECT_FALSE(GameInstance->LoadOrCreateSaveGame()) << Case.What;
        ASSERT_NE(GameInstance->GetCurrentSaveGame(), nullptr) << Case.What;
        EXPECT_EQ(GameInstance->GetCurrentSaveGame()->InventoryData, GameInstance->DefaultInventory) << Case.What;
        EXPECT_EQ(GameInstance->Log, (std::vector<std::string>{"script 2", "native 2"})) << Case.What;
    }
}

TEST_F(GameInstanceSave, AGivenSaveGameIsTakenOnlyWhileSavingIsEnabled)
{
    URPGSaveGame* Given = NewObject<URPGSaveGame>();
    Given->InventoryData.Add(Gem, FRPGItemData(5, 5));

    // With saving off even a proper save game is refused and a fresh one takes its place.
    EXPECT_FALSE(GameInstance->HandleSaveGameLoaded(Given));
    EXPECT_NE(GameInstance->GetCurrentSaveGame(), Given);
    EXPECT_EQ(GameInstance->GetCurrentSaveGame()->InventoryData, GameInstance->DefaultInventory);

    GameInstance->SetSavingEnabled(true);
    // Enabling saving does not help an object of another class, which still leads to a fresh save
    // game.
    EXPECT_FALSE(GameInstance->HandleSaveGameLoaded(NewObject<UOtherSaveGame>()));
    EXPECT_TRUE(GameInstance->HandleSaveGameLoaded(Given));
    EXPECT_EQ(GameInstance->GetCurrentSaveGame(), Given);
    // The given object itself becomes the current one and receives the missing defaults: the gem
    // plus the axe and the potion.
    EXPECT_EQ(Given->InventoryData.Num(), 3);
}

TEST_F(GameInstanceSave, ResetGivesExactlyTheDefaultsAndWritesNothing)
{
    GameInstance->SetSavingEnabled(true);
    // The slot holds only the gem, so its count of 1 cannot be confused with the two defaults of a
    // reset.
    StoreSlot({{Gem, FRPGItemData(2, 1)}});
    ASSERT_TRUE(GameInstance->LoadOrCreateSaveGame());
    URPGSaveGame* Loaded = GameInstance->GetCurrentSaveGame();

    GameInstance->Log.clear();
    GameInstance->ResetSaveGame();
    URPGSaveGame* Reset = GameInstance->GetCurrentSaveGame();
    ASSERT_NE(Reset, nullptr);
    EXPECT_NE(Reset, Loaded);
    EXPECT_EQ(Reset->InventoryData, GameInstance->DefaultInventory);
    EXPECT_TRUE(Reset->SlottedItems.IsEmpty());
    EXPECT_EQ(GameInstance->Log, (std::vector<std::string>{"script 2", "native 2"}));
    EXPECT_EQ(FAsyncSaveGameQueue::Get().NumPending(), 0);
    EXPECT_EQ(SlotContents()->InventoryData.Num(), 1) << "the slot keeps the stored data until the next write";

    GameInstance->Log.clear();
    // Null is accepted as a missing save game: the defaults are used and both listeners are still
    // told.
    EXPECT_FALSE(GameInstance->HandleSaveGameLoaded(nullptr));
    EXPECT_EQ(GameInstance->GetCurrentSaveGame()->InventoryData, GameInstance->DefaultInventory);
    EXPECT_EQ(GameInstance->Log.size(), 2u);
}

TEST_F(GameInstanceSave, NativeListenersRunAfterScriptNewestFirst)
{
    std::vector<std::string> Order;
    // Order is captured by reference, so the event must not fire after the test body has ended.
    GameInstance->NativeSaveGameLoadedEvent.AddLambda([&Order](URPGSaveGame*) { Order.push_back("second native"); });
    GameInstance->NativeSaveGameLoadedEvent.AddLambda([&Order](URPGSaveGame*) { Order.push_back("third native"); });
    GameInstance->ResetSaveGame();
    EXPECT_EQ(GameInstance->Log, (std::vector<std::string>{"script 2", "native 2"}));
    // The listener added last is called first. The fixture's own native listener, the oldest,
    // writes to Log and so does not appear here.
    EXPECT_EQ(Order, (std::vector<std::string>{"third native", "second native"}));
}

TEST_F(GameInstanceSave, RequestsDuringAWriteMergeIntoOneWriteOfTheLatestContents)
{
    GameInstance->SetSavingEnabled(true);
    GameInstance->ResetSaveGame();
    URPGSaveGame* Current = GameInstance->GetCurrentSaveGame();

    // This request starts a write, the second one sets the pending flag and the third finds it
    // already set, so three requests lead to two writes.
    EXPECT_TRUE(GameInstance->WriteSaveGame());
    Current->InventoryData.Add(Gem, FRPGItemData(1, 1));
    EXPECT_TRUE(GameInstance->WriteSaveGame());
    Current->InventoryData.Add(Gem, FRPGItemData(4, 2));
    EXPECT_TRUE(GameInstance->WriteSaveGame());
    EXPECT_EQ(FAsyncSaveGameQueue::Get().NumPending(), 1) << "one write runs, the others wait as one";
    EXPECT_TRUE(GameInstance->IsSaving());
    EXPECT_TRUE(GameInstance->IsSavePending());

    // The first write captured the contents at its start.
    FAsyncSaveGameQueue::Get().WaitForWrites();
    // Waiting finishes the file but does not deliver the completion, so the second write has not
    // started and the slot still lacks the gem.
    EXPECT_FALSE(SlotContents()->InventoryData.Contains(Gem));

    Frame();
    EXPECT_EQ(FAsyncSaveGameQueue::Get().NumPending(), 1) << "the completion started the waiting write";
    // The pending flag falls as soon as the waiting write starts; the saving flag stays up until
    // that write has completed too.
    EXPECT_FALSE(GameInstance->IsSavePending());
    Frame();
    EXPECT_EQ(FAsyncSaveGameQueue::Get().NumPending(), 0) << "two writes in all";
    EXPECT_FALSE(GameInstance->IsSaving());
    // The second write takes the contents as they are when it starts, so the gem's earlier 1 and 1
    // never reach the slot.
    EXPECT_EQ(SlotContents()->InventoryData.FindChecked(Gem), FRPGItemData(4, 2));

    EXPECT_TRUE(GameInstance->WriteSaveGame()) << "idle again: a new request writes at once";
    EXPECT_EQ(FAsyncSaveGameQueue::Get().NumPending(), 1);
}

TEST_F(GameInstanceSave, SwitchingSavingOffDropsTheWaitingWriteButNotTheRunningOne)
{
    GameInstance->SetSavingEnabled(true);
    GameInstance->ResetSaveGame();
    EXPECT_TRUE(GameInstance->WriteSaveGame());
    // The first request is running, so this one waits and is the one that switching saving off
    // discards.
    EXPECT_TRUE(GameInstance->WriteSaveGame());
    GameInstance->SetSavingEnabled(false);
    EXPECT_FALSE(GameInstance->WriteSaveGame());

    // Just the running write is left to complete, and its completion finds nothing to start.
    EXPECT_EQ(FAsyncSaveGameQueue::Get().DeliverCompletions(), 1);
    EXPECT_EQ(FAsyncSaveGameQueue::Get().NumPending(), 0) << "no second write";
    EXPECT_FALSE(GameInstance->IsSaving());
    EXPECT_FALSE(GameInstance->IsSavePending());
    EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist("SaveGame", 0)) << "the running write finished";
}

TEST_F(GameInstanceSave, WritingWithoutASaveGameFailsAtOnceAndLeavesTheMachineIdle)
{
    GameInstance->SetSavingEnabled(true);
    // True means that the request was accepted, not that something was written: there is no
    // current save game yet.
    EXPECT_TRUE(GameInstance->WriteSaveGame());
    EXPECT_FALSE(GameInstance->IsSaving()) << "the engine's completion ran inside the call";
    EXPECT_EQ(FAsyncSaveGameQueue::Get().NumPending(), 0);
    EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist("SaveGame", 0));

    GameInstance->ResetSaveGame();
    // A saving flag left set by the failed attempt would turn this request into a waiting one and
    // leave the queue empty.
    EXPECT_TRUE(GameInstance->WriteSaveGame());
    EXPECT_EQ(FAsyncSaveGameQueue::Get().NumPending(), 1);
}

TEST_F(GameInstanceSave, ACompletionForAGameInstanceThatIsGoneIsDropped)
{
    GameInstance->SetSavingEnabled(true);
    GameInstance->ResetSaveGame();
    EXPECT_TRUE(GameInstance->WriteSaveGame());
    // The waiting request makes the check sharper: if the completion still reached the instance,
    // it would start a second write.
    EXPECT_TRUE(GameInstance->WriteSaveGame());
    // The world gives up its reference before the collection. From then on the fixture's pointer
    // must not be used, and TearDown only touches the queue.
    World->SetGameInstance(nullptr);
    GameInstance->MarkPendingKill();
    CollectGarbage();
    // The completion is still taken off the queue and counted, although its receiver no longer
    // exists.
    EXPECT_EQ(FAsyncSaveGameQueue::Get().DeliverCompletions(), 1);
    EXPECT_EQ(FAsyncSaveGameQueue::Get().NumPending(), 0);
}

TEST_F(GameInstanceSave, ScriptCanNameAnotherSlotAndUserIndex)
{
    // The two fields are set through reflection, so the value types used below have to match the
    // properties: a string for the slot and an int32 for the user index.
    FProperty* SlotProperty = URPGGameInstanceBase::StaticClass()->FindPropertyByName(FName("SaveSlot"));
    FProperty* UserProperty = URPGGameInstanceBase::StaticClass()->FindPropertyByName(FName("SaveUserIndex"));
    ASSERT_NE(SlotProperty, nullptr);
    ASSERT_NE(UserProperty, nullptr);
    *SlotProperty->ContainerPtrToValuePtr<FString>(GameInstance) = "Profile2";
    *UserProperty->ContainerPtrToValuePtr<int32>(GameInstance) = 3;

    FString SlotName;
    int32 UserIndex = 0;
    GameInstance->GetSaveSlotInfo(SlotName, UserIndex);
    EXPECT_EQ(SlotName, FString("Profile2"));
    EXPECT_EQ(UserIndex, 3);

    GameInstance->SetSavingEnabled(true);
    GameInstance->ResetSaveGame();
    EXPECT_TRUE(GameInstance->WriteSaveGame());
    Frame();
    EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist("Profile2", 3));
    EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist("SaveGame", 0));
    // Loading succeeds from the renamed slot, so reading and writing use the same pair of name and
    // index.
    EXPECT_TRUE(GameInstance->LoadOrCreateSaveGame());
}

TEST_F(GameInstanceSave, TheSavingStateIsReflectedButHiddenFromScript)
{
    const char* const Names[] = {"bSavingEnabled", "bCurrentlySaving", "bPendingSaveRequested"};
    // The lambda returns a value, and the ASSERT macros only work in functions returning void. A
    // missing property is therefore reported with EXPECT and ends the lambda early, with a shorter
    // array that fails the comparison as well.
    auto Flags = [this, &Names]
    {
        TArray<bool> Values;
        for (const char* Name : Names)
        {
            const FProperty* Property = URPGGameInstanceBase::StaticClass()->FindPropertyByName(FName(Name));
            EXPECT_NE(Property, nullptr) << Name;
            if (!Property)
            {
                return Values;
            }
            EXPECT_TRUE(Property->HasAnyPropertyFlags(EPropertyFlags::Protected)) << Name;
            EXPECT_FALSE(Property->HasAnyPropertyFlags(EPropertyFlags::BlueprintVisible | EPropertyFlags::Edit))
                << Name;
            // The values are added in the order of Names: enabled, saving, pending.
            Values.Add(*Property->ContainerPtrToValuePtr<bool>(GameInstance));
        }
        return Values;
    };
    EXPECT_EQ(Flags(), (TArray<bool>{false, false, false}));

    GameInstance->SetSavingEnabled(true);
    GameInstance->ResetSaveGame();
    EXPECT_TRUE(GameInstance->WriteSaveGame());
    EXPECT_TRUE(GameInstance->WriteSaveGame());
    EXPECT_EQ(Flags(), (TArray<bool>{true, true, true})) << "one write running, one waiting";
    // The frame completes the first write and starts the waiting one, whose completion TearDown
    // then collects.
    Frame();
}

// No fixture is used, as neither a world nor a save directory is needed; the test therefore
// registers the classes itself.
TEST(GameInstanceItemSlots, ASlotIsValidBelowTheCountOfAConfiguredType)
{
    ProcessNewlyLoadedUObjects();
    URPGGameInstanceBase* GameInstance = NewObject<UTestSaveGameInstance>();
    // Valid numbers run from 0 to one below the type's count, so two weapon slots allow 0 and 1. A
    // type configured with 0, one without an entry and a slot without a type have no valid number.
    const struct
    {
        const char* Type;
        int32 Number;
        bool bValid;
    } Cases[] = {{"Weapon", 0, true},  {"Weapon", 1, true}, {"Weapon", 2, false}, {"Weapon", -1, false},
                 {"Potion", 0, false}, {"Skill", 0, false}, {nullptr, 0, false}};
    for (const auto& Case : Cases)
    {
        const FRPGItemSlot Slot(Case.Type ? FPrimaryAssetType(Case.Type) : FPrimaryAssetType(), Case.Number);
        EXPECT_EQ(GameInstance->IsValidItemSlot(Slot), Case.bValid)
            << (Case.Type ? Case.Type : "none") << " " << Case.Number;
        // The call by name has to give the same answer as the direct one.
        EXPECT_EQ(GameInstance->CallFunctionByName<bool>(FName("IsValidItemSlot"), Slot), Case.bValid);
    }
    GameInstance->MarkPendingKill();
}
TEST_F(GameInstanceSave, ADamagedSlotIsKeptAsideWhenTheFreshSaveGameIsWrittenInItsPlace)
{
    StoreSlot({{Gem, FRPGItemData(9, 9)}});
    GameInstance->SetSavingEnabled(true);
    const std::filesystem::path Slot = SavedDir.SaveGamesDir() / "SaveGame.sav";
    std::string Damaged;
    {
        // The inner block closes the file before it is opened again for writing.
        std::ifstream File(Slot, std::ios::binary);
        Damaged.assign(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
    }
    // Flipping one bit of the last byte keeps the file's length and spoils only its contents. The
    // call to back needs a non-empty string, which the stored save game provides.
    Damaged.back() ^= 0x04;
    std::ofstream(Slot, std::ios::binary | std::ios::trunc) << Damaged;

    // Error output during the load and the write is captured and then dropped, which keeps it out
    // of the test's own output.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(GameInstance->LoadOrCreateSaveGame());
    EXPECT_TRUE(GameInstance->WriteSaveGame()) << "the fresh save game is written at once, as the controller does";
    // The wait finishes the write and the following frame delivers its completion, so the slot can
    // be read back.
    FAsyncSaveGameQueue::Get().WaitForWrites();
    Frame();
    testing::internal::GetCapturedStderr();

    ASSERT_NE(SlotContents(), nullptr);
    EXPECT_EQ(SlotContents()->InventoryData, GameInstance->DefaultInventory);
    std::ifstream Aside(SavedDir.SaveGamesDir() / "SaveGame.sav.damaged-1", std::ios::binary);
    // The file put aside must match the damaged bytes exactly, including the flipped bit.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(Aside), std::istreambuf_iterator<char>()), Damaged)
        << "the player's gem is still on the disk";
}

} // namespace
