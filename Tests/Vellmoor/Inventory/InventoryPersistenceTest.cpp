/*
 * Tests how the player controller loads its inventory from the game instance's save game, fills
 * slots, writes them back and reacts to window focus. The fixture builds a temporary project with
 * three item assets, an engine that scans them, and a world holding a content game instance.
 * UseSaveGame hands over a save game and Spawn brings in a controller that loads it at begin-play.
 * Both content classes report through Record into one log, so tests can compare the exact order of
 * events. Saves go through a shared asynchronous queue, which the tests complete by hand.
 */
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Application/GameEngine.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/GameFramework/LocalPlayer.h"
#include "Engine/SaveGame/AsyncSaveGameQueue.h"
#include "Engine/Slate/GameViewportClient.h"
#include "Items/RPGItem.h"
#include "RPGAssetManager.h"
#include "RPGGameInstanceBase.h"
#include "RPGPlayerControllerBase.h"
#include "RPGSaveGame.h"
#include "TemporarySavedDir.h"
#include "TempProject.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const FPrimaryAssetType Potion("Potion");
const FPrimaryAssetType Weapon("Weapon");
const FPrimaryAssetId Health(Potion, "Potion_Health");
const FPrimaryAssetId Mana(Potion, "Potion_Mana");
const FPrimaryAssetId Axe(Weapon, "Weapon_Axe");
// WriteContent makes no asset for this id, so it plays the saved item that can no longer be
// loaded.
const FPrimaryAssetId Lost(Weapon, "Weapon_Lost");

// Points at the running fixture's Log, and is null outside a test. Record drops lines while it is
// null, so objects may raise events during set-up and teardown.
std::vector<std::string>* GLog = nullptr;

void Record(const std::string& Line)
{
    if (GLog)
    {
        GLog->push_back(Line);
    }
}

/** Content's game instance: two potion slots and one weapon slot, and its focus events recorded. */
class UInventoryGameInstance : public URPGGameInstanceBase
{
    DECLARE_CLASS(UInventoryGameInstance, URPGGameInstanceBase)

public:
    explicit UInventoryGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
        ItemSlotsPerType.Add(Potion, 2);
        ItemSlotsPerType.Add(Weapon, 1);
        // A count of zero adds no slot: 2 + 1 + 0 gives the three slots the tests expect.
        ItemSlotsPerType.Add(FPrimaryAssetType("Skill"), 0);
    }
    void HandleLostFocus() { Record("lost focus"); }
    void HandleReceivedFocus() { Record("received focus"); }
    static void BindReflection(TClassBinder<UInventoryGameInstance>& Binder)
    {
        Binder.Override(&URPGGameInstanceBase::OnLostFocus, &ThisClass::HandleLostFocus);
        Binder.Override(&URPGGameInstanceBase::OnReceivedFocus, &ThisClass::HandleReceivedFocus);
    }
};
IMPLEMENT_CONTENT_CLASS(UInventoryGameInstance, "/Game/Tests")

/** Content's controller: its slot announcements and its loaded announcement recorded. */
class APersistenceController : public ARPGPlayerControllerBase
{
    DECLARE_CLASS(APersistenceController, ARPGPlayerControllerBase)

public:
    explicit APersistenceController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
        // Bound in the constructor because the load at begin-play already raises these events; a
        // listener added after Spawn would miss them.
        NativeInventoryLoadedEvent.AddLambda([] { Record("loaded"); });
        NativeSlotChangedEvent.AddLambda(
            [](FRPGItemSlot Slot, URPGItem* Item)
            {
                // Gives lines such as "slot Potion 1 Potion_Health", with "null" as the last word
                // when the slot has no item.
                Record("slot " + Slot.ItemType.ToString().ToStdString() + " " + std::to_string(Slot.SlotNumber) + " " +
                       (Item ? Item->GetName().ToStdString() : "null"));
            });
    }
    static void BindReflection(TClassBinder<APersistenceController>&) {}
};
IMPLEMENT_CONTENT_CLASS(APersistenceController, "/Game/Tests")

const char* const EngineConfigText =
    "[/Script/Engine.Engine]\nAssetManagerClassName=/Script/Vellmoor.RPGAssetManager\n";
// Ties each item type to its base class and folder. The folders and type names must match the
// paths in WriteContent and the ids above, or the scan will not find the items.
const char* const GameConfigText =
    "[/Script/Engine.AssetManagerSettings]\n"
    "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"Potion\",AssetBaseClass=/Script/Vellmoor.RPGPotionItem,"
    "Directories=((Path=\"/Game/Items/Potions\")))\n"
    "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"Weapon\",AssetBaseClass=/Script/Vellmoor.RPGWeaponItem,"
    "Directories=((Path=\"/Game/Items/Weapons\")))\n";

/** Points GEngine at a started game engine of the test's own: the game's asset manager and a game window. */
class FTestGameEngine
{
public:
    FTestGameEngine()
        : Engine(NewObject<UGameEngine>())
        , Previous(GEngine)
    {
        // The engine is held by a raw pointer that the garbage collector doesn't see, and some
        // tests collect garbage, so it has to be rooted.
        Engine->AddToRoot();
        // Set before Init, so that code run by Init and reading GEngine meets this engine and not
        // the previous one.
        GEngine = Engine;
        Engine->Init();
    }
    ~FTestGameEngine()
    {
        // The global goes back first, so it doesn't point at an engine that is about to be given
        // up for collection.
        GEngine = Previous;
        Engine->RemoveFromRoot();
        Engine->MarkPendingKill();
    }
    UGameEngine* operator->() const { return Engine; }

private:
    UGameEngine* Engine;
    UEngine* Previous;
};

// Member order carries the set-up. The project, both configs and the item files must exist before
// Engine starts and scans for assets, and World comes after Engine. Destruction runs the other
// way, so the world goes before the engine it uses. Tests then add a save game, a controller or
// both.
class InventoryPersistence : public ::testing::Test
{
protected:
    // The comma expression registers pending classes and then yields GEngineIni, so registration
    // is done before the first config is set up and well before the engine looks classes up by
    // name.
    InventoryPersistence()
        : EngineConfig((ProcessNewlyLoadedUObjects(), GEngineIni), EngineConfigText)
        , GameConfig(GGameIni, GameConfigText)
        , bContentWritten(WriteContent(Project))
    {
        GLog = &Log;
    }
    ~InventoryPersistence() override
    {
        // Log is the last member and therefore the first to be destroyed. Clearing the pointer
        // here keeps events raised while World and Engine go down from writing into a dead vector.
        GLog = nullptr;
        // A completion may start the save that was requested while one was in flight: drain until none is left,
        // so the next test starts with an empty queue.
        while (FAsyncSaveGameQueue::Get().DeliverCompletions() > 0)
        {
        }
    }

    void SetUp() override
    {
        // Set before a controller is spawned, because begin-play asks the world's game instance
        // for slot counts and the save game.
        GameInstance = NewObject<UInventoryGameInstance>(World.Get());
        World->SetGameInstance(GameInstance);
    }

    /** A save game made current in the game instance, holding Items and Slots. */
    URPGSaveGame* UseSaveGame(const TMap<FPrimaryAssetId, FRPGItemData>& Items,
                              const TMap<FRPGItemSlot, FPrimaryAssetId>& Slots = {})
    {
        URPGSaveGame* SaveGame = NewObject<URPGSaveGame>();
        SaveGame->InventoryData = Items;
        SaveGame->SlottedItems = Slots;
        // Saving is switched on before the hand-over, because a load that fills free slots asks
        // for a save straight away.
        GameInstance->SetSavingEnabled(true);
        // A controller that is already bound reloads within this call. With none spawned yet, the
        // save game waits for the next controller's begin-play.
        GameInstance->HandleSaveGameLoaded(SaveGame);
        return SaveGame;
    }

    APersistenceController* Spawn() { return World.Spawn<APersistenceController>(); }

    /** The items, written before the engine starts so that its asset manager finds them. */
    static bool WriteContent(const FTempProject& Project)
    {
        Project.Write("Content/Items/Potions/Potion_Health.asset", "Class=/Script/Vellmoor.RPGPotionItem\n");
        Project.Write("Content/Items/Potions/Potion_Mana.asset", "Class=/Script/Vellmoor.RPGPotionItem\n");
        Project.Write("Content/Items/Weapons/Weapon_Axe.asset", "Class=/Script/Vellmoor.RPGWeaponItem\n");
        return true;
    }

    static URPGItem* Slotted(ARPGPlayerControllerBase* Controller, const FPrimaryAssetType& Type, int32 Number)
    {
        return Controller->GetSlottedItem(FRPGItemSlot(Type, Number));
    }
    static std::string NameOf(const URPGItem* Item) { return Item ? Item->GetName().ToStdString() : "null"; }

    FTempProject Project;
    FScopedConfigFile EngineConfig;
    FScopedConfigFile GameConfig;
    // Exists for its initialiser, which runs WriteContent at this point in the member order; a
    // call in the constructor body would come after the engine's scan.
    bool bContentWritten;
    FTemporarySavedDir SavedDir;
    FTestGameEngine Engine;
    FTestWorld World;
    UInventoryGameInstance* GameInstance = nullptr;
    std::vector<std::string> Log;
};

TEST_F(InventoryPersistence, WithoutASaveGameBeginPlayMakesTheEmptyConfiguredSlots)
{
    APersistenceController* Controller = Spawn();
    EXPECT_TRUE(Controller->InventoryData.IsEmpty());
    TArray<FRPGItemSlot> Slots;
    Controller->SlottedItems.GenerateKeyArray(Slots);
    // The comparison minds the order: slots follow the order in which the types were added to
    // ItemSlotsPerType, numbered from 0 within each type.
    EXPECT_EQ(Slots, (TArray<FRPGItemSlot>{FRPGItemSlot(Potion, 0), FRPGItemSlot(Potion, 1), FRPGItemSlot(Weapon, 0)}));
    for (const auto& Pair : Controller->SlottedItems)
    {
        EXPECT_EQ(Pair.Value, nullptr);
    }
    // The loaded event comes even when there is nothing to load, while the new empty slots are not
    // announced.
    EXPECT_EQ(Log, (std::vector<std::string>{"loaded"}));
    EXPECT_FALSE(Controller->LoadInventory());
    EXPECT_FALSE(Controller->SaveInventory()) << "no save game to fill";
}

TEST_F(InventoryPersistence, WithoutTheGamesGameInstanceNothingIsLoadedOrAnnounced)
{
    // A plain game instance offers neither slot counts nor a save game, so not even empty slots
    // are made.
    World->SetGameInstance(NewObject<UGameInstance>(World.Get()));
    APersistenceController* Controller = Spawn();
    EXPECT_TRUE(Controller->SlottedItems.IsEmpty());
    EXPECT_TRUE(Log.empty());
    EXPECT_FALSE(Controller->SaveInventory());
}

TEST_F(InventoryPersistence, HeldItemsWithoutSavedSlotsFillTheLowestFreeSlotsAndSaveOnce)
{
    // The one saved slot holds an invalid id, which counts as having no saved slots, so automatic
    // filling runs. It follows the inventory's order: Mana takes Potion 0, Axe takes Weapon 0, and
    // Health gets Potion 1, the next free one.
    URPGSaveGame* SaveGame =
        UseSaveGame({{Mana, FRPGItemData(2, 1)}, {Axe, FRPGItemData(1, 3)}, {Health, FRPGItemData(99, 9)}},
                    {{FRPGItemSlot(Potion, 0), FPrimaryAssetId()}});
    APersistenceController* Controller = Spawn();

    EXPECT_EQ(Log, (std::vector<std::string>{"slot Potion 0 Potion_Mana", "slot Weapon 0 Weapon_Axe",
                                             "slot Potion 1 Potion_Health", "loaded"}));
    EXPECT_EQ(Controller->InventoryData.Num(), 3);
    URPGItem* HealthItem = Slotted(Controller, Potion, 1);
    ASSERT_NE(HealthItem, nullptr);
    EXPECT_EQ(Controller->InventoryData.FindChecked(HealthItem), FRPGItemData(99, 9)) << "taken as stored";
    EXPECT_EQ(FAsyncSaveGameQueue::Get().NumPending(), 1) << "saved once";
    // The save object already holds the new slots although the queued save has not been delivered.
    EXPECT_EQ(SaveGame->SlottedItems.FindChecked(FRPGItemSlot(Potion, 0)), Mana);
}

TEST_F(InventoryPersistence, SavedSlotsAreTakenAndNothingIsSlottedAutomatically)
{
    // Only Health in Potion 1 can be restored, and that is enough to turn automatic filling off:
    // Mana is held and Potion 0 is free, yet the slot stays empty.
    UseSaveGame({{Mana, FRPGItemData(1, 1)}, {Health, FRPGItemData(1, 1)}, {Lost, FRPGItemData(1, 1)}},
                {{FRPGItemSlot(Potion, 1), Health},
                 {FRPGItemSlot(Potion, 2), Mana},  // beyond the configured count
                 {FRPGItemSlot("Token", 0), Mana}, // a type with no slots
                 {FRPGItemSlot(Weapon, 0), Lost},  // an item that no longer exists
                 {FRPGItemSlot(Potion, 0), FPrimaryAssetId()}});
    APersistenceController* Controller = Spawn();

    EXPECT_EQ(Controller->InventoryData.Num(), 2) << "the lost item is dropped";
    EXPECT_EQ(NameOf(Slotted(Controller, Potion, 1)), "Potion_Health");
    EXPECT_EQ(Slotted(Controller, Potion, 0), nullptr);
    EXPECT_EQ(Slotted(Controller, Weapon, 0), nullptr);
    EXPECT_EQ(Controller->SlottedItems.Num(), 3) << "only configured slots exist";
    // Slots restored from a save game are not announced one by one, and the load asks for no save,
    // as the empty queue shows.
    EXPECT_EQ(Log, (std::vector<std::string>{"loaded"}));
    EXPECT_EQ(FAsyncSaveGameQueue::Get().NumPending(), 0);
}

TEST_F(InventoryPersistence, SavingWritesEverySlotAndDropsWhatDidNotLoad)
{
    URPGSaveGame* SaveGame =
        UseSaveGame({{Axe, FRPGItemData(1, 2)}, {Lost, FRPGItemData(1, 1)}}, {{FRPGItemSlot(Weapon, 0), Axe}});
    APersistenceController* Controller = Spawn();
    // Saving rebuilds both maps from what the controller holds. Lost did not load, so its entry
    // goes, and the two empty potion slots are written with invalid ids beside the axe's.
    EXPECT_TRUE(Controller->SaveInventory());

    EXPECT_EQ(SaveGame->InventoryData.Num(), 1);
    EXPECT_EQ(SaveGame->InventoryData.FindChecked(Axe), FRPGItemData(1, 2));
    TArray<TPair<FRPGItemSlot, FPrimaryAssetId>> Slots;
    for (const auto& Pair : SaveGame->SlottedItems)
    {
        Slots.Add(Pair);
    }
    ASSERT_EQ(Slots.Num(), 3);
    EXPECT_EQ(Slots[0].Key, FRPGItemSlot(Potion, 0));
    EXPECT_FALSE(Slots[0].Value.IsValid());
    EXPECT_FALSE(Slots[1].Value.IsValid());
    EXPECT_EQ(Slots[2].Value, Axe);

    // The queued save has to complete before the slot is read back. The check then looks at the
    // stored copy, not at the object in memory.
    FAsyncSaveGameQueue::Get().DeliverCompletions();
    URPGSaveGame* Stored = Cast<URPGSaveGame>(UGameplayStatics::LoadGameFromSlot("SaveGame", 0));
    ASSERT_NE(Stored, nullptr);
    EXPECT_FALSE(Stored->InventoryData.Contains(Lost));
}

TEST_F(InventoryPersistence, SavingWhileSavingIsDisabledFillsTheObjectOnly)
{
    URPGSaveGame* SaveGame = UseSaveGame({{Axe, FRPGItemData(1, 1)}});
    APersistenceController* Controller = Spawn();
    // Loading slotted the axe and queued a save. That save is completed and its file deleted, so a
    // file found at the end could only come from the SaveInventory call below.
    FAsyncSaveGameQueue::Get().DeliverCompletions();
    UGameplayStatics::DeleteGameInSlot("SaveGame", 0);
    GameInstance->SetSavingEnabled(false);

    // The local name hides the constant Mana, even within its own initialiser, so the id is
    // spelled out here.
    URPGItem* Mana = URPGAssetManager::GetInstanceChecked().LoadItemSync(FPrimaryAssetId(Potion, "Potion_Mana"));
    Controller->InventoryData.Add(Mana, FRPGItemData(4, 1));
    // True means that the save object was filled, not that anything was stored: it now holds two
    // items while the slot on disk stays missing.
    EXPECT_TRUE(Controller->SaveInventory());
    EXPECT_EQ(SaveGame->InventoryData.Num(), 2);
    FAsyncSaveGameQueue::Get().DeliverCompletions();
    EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist("SaveGame", 0));
}

TEST_F(InventoryPersistence, EachLoadedSaveGameReloadsTheInventoryThroughOneBinding)
{
    APersistenceController* Controller = Spawn();
    EXPECT_TRUE(GameInstance->NativeSaveGameLoadedEvent.IsBoundToObject(Controller));
    // Begin-play has loaded and bound once already. This second load must not add another binding,
    // or the next save game would log its lines twice.
    Controller->LoadInventory();
    Log.clear();

    UseSaveGame({{Axe, FRPGItemData(1, 1)}});
    EXPECT_EQ(Log, (std::vector<std::string>{"slot Weapon 0 Weapon_Axe", "loaded"})) << "one reload, not two";
    EXPECT_EQ(NameOf(Slotted(Controller, Weapon, 0)), "Weapon_Axe");

    Log.clear();
    // The reset announces a save game without items, and the controller reloads from it. The axe's
    // slot is emptied without a slot line of its own.
    GameInstance->ResetSaveGame();
    EXPECT_TRUE(Controller->InventoryData.IsEmpty()) << "a load replaces the whole inventory";
    EXPECT_EQ(Log, (std::vector<std::string>{"loaded"}));
}

TEST_F(InventoryPersistence, AHeldItemDestroyedInPlayLeavesItsSlotEmptyAndIsNeitherListedNorSaved)
{
    URPGSaveGame* SaveGame =
        UseSaveGame({{Axe, FRPGItemData(1, 2)}, {Mana, FRPGItemData(2, 1)}}, {{FRPGItemSlot(Weapon, 0), Axe}});
    APersistenceController* Controller = Spawn();
    URPGItem* AxeItem = Slotted(Controller, Weapon, 0);
    ASSERT_NE(AxeItem, nullptr);

    // The item dies without being removed from the controller first, so every later step has to
    // cope with the entry it left behind.
    AxeItem->MarkPendingKill();
    CollectGarbage();
    CollectGarbage();
    EXPECT_EQ(Slotted(Controller, Weapon, 0), nullptr);
    TArray<URPGItem*> Items;
    // A default type sets no filter: a potion comes back for it, and the axe would too if it were
    // still listed.
    Controller->GetInventoryItems(Items, FPrimaryAssetType());
    ASSERT_EQ(Items.Num(), 1);
    EXPECT_EQ(NameOf(Items[0]), "Potion_Mana");
    // Filling must not bring the dead axe back; the weapon slot is saved with an invalid id below.
    Controller->FillEmptySlots();
    EXPECT_TRUE(Controller->SaveInventory());
    EXPECT_EQ(SaveGame->InventoryData.Num(), 1);
    EXPECT_TRUE(SaveGame->InventoryData.Contains(Mana));
    EXPECT_FALSE(SaveGame->SlottedItems.FindChecked(FRPGItemSlot(Weapon, 0)).IsValid());
}

TEST_F(InventoryPersistence, AControllerOfTheNextLevelBindsItsReloadThoughTheLastOneWasFreed)
{
    // A level change: the old controller is freed, and the allocator may well give its address to the new one.
    APersistenceController* Old = Spawn();
    ASSERT_TRUE(GameInstance->NativeSaveGameLoadedEvent.IsBoundToObject(Old));
    Old->Destroy();
    // The collection has to come before the second Spawn: as long as Old holds its memory, Next
    // cannot be given the same address, and the case would go untested.
    CollectGarbage();

    APersistenceController* Next = Spawn();
    EXPECT_TRUE(GameInstance->NativeSaveGameLoadedEvent.IsBoundToObject(Next));
    UseSaveGame({{Axe, FRPGItemData(1, 1)}});
    EXPECT_EQ(NameOf(Slotted(Next, Weapon, 0)), "Weapon_Axe") << "the new save game reached the new controller";
}

TEST(InventoryPersistenceDeathTest, AnAssetManagerOfAnotherClassStopsTheGameAtBeginPlay)
{
    // The threadsafe style runs the test from its start in a new process, so the whole set-up
    // below is repeated there before the fatal spawn.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ProcessNewlyLoadedUObjects();
    // Names the engine's base asset manager. The fixture's config names the game's class, which is
    // why this test builds its own engine and world without the fixture.
    FScopedConfigFile EngineConfig(GEngineIni,
                                   "[/Script/Engine.Engine]\nAssetManagerClassName=/Script/Engine.AssetManager\n");
    FScopedConfigFile GameConfig(GGameIni, "");
    FTestGameEngine Engine;
    FTestWorld World;
    World->SetGameInstance(NewObject<UInventoryGameInstance>(World.Get()));
    EXPECT_DEATH(World.Spawn<APersistenceController>(),
                 "Invalid AssetManager in DefaultEngine.ini, must be RPGAssetManager!");
}

/** A controller of a local player shown in the engine's viewport, ticked with the world. */
class WindowFocus : public InventoryPersistence
{
protected:
    void SetUp() override
    {
        // The base set-up must run first, since the controller loads from the game instance made
        // there.
        InventoryPersistence::SetUp();
        Controller = Spawn();
        ULocalPlayer* LocalPlayer = NewObject<ULocalPlayer>(GameInstance);
        LocalPlayer->ViewportClient = Engine->GameViewport;
        LocalPlayer->PlayerController = Controller;
        // The controller finds its viewport through Player, so the link is needed both ways: local
        // player to controller, and back.
        Controller->Player = LocalPlayer;
        // Spawning has logged "loaded"; with that gone, the tests see focus events alone.
        Log.clear();
    }
    FViewport* Viewport() const { return Engine->GameViewport->GetGameViewport(); }
    // A running total over the whole test, so later checks compare against the earlier count and
    // not against zero.
    int32 Minimized() const { return Engine->GameViewportWindow->GetMinimizeCount(); }

    APersistenceController* Controller = nullptr;
};

TEST_F(WindowFocus, EveryTickInTheBackgroundMinimisesAndTheReturnIsAnnouncedOnce)
{
    World.Tick(3);
    EXPECT_TRUE(Log.empty()) << "in the foreground nothing happens";
    EXPECT_EQ(Minimized(), 0);

    Viewport()->SetForegroundWindow(false);
    // Five background ticks give five events and five minimise calls: the controller acts on the
    // state at each tick, not just when it changes.
    World.Tick(5);
    EXPECT_EQ(Log, std::vector<std::string>(5, "lost focus"));
    EXPECT_EQ(Minimized(), 5);

    Log.clear();
    Viewport()->SetForegroundWindow(true);
    // The first of the four ticks notices the return; the other three find nothing new and add
    // neither an event nor a minimise.
    World.Tick(4);
    EXPECT_EQ(Log, (std::vector<std::string>{"received focus"}));
    EXPECT_EQ(Minimized(), 5);
}

TEST_F(WindowFocus, WithoutTheGamesGameInstanceOrAGameWindowOnlyWhatIsThereIsUsed)
{
    // This game instance has no focus events to raise, but the window is still minimised once for
    // each of the two ticks.
    World->SetGameInstance(NewObject<UGameInstance>(World.Get()));
    Viewport()->SetForegroundWindow(false);
    World.Tick(2);
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(Minimized(), 2);

    World->SetGameInstance(GameInstance);
    // A second shared pointer keeps the window alive while the engine's own is null, so its count
    // can still be read and the window handed back.
    TSharedPtr<SWindow> Window = Engine->GameViewportWindow;
    Engine->GameViewportWindow = nullptr;
    // The event and the minimise are independent: the event is raised for the restored game
    // instance, and with no window to minimise the count stays at 2.
    World.Tick();
    EXPECT_EQ(Log, (std::vector<std::string>{"lost focus"}));
    EXPECT_EQ(Window->GetMinimizeCount(), 2);
    Engine->GameViewportWindow = Window;
}

TEST_F(WindowFocus, AControllerWithoutAWindowToWatchDoesNothing)
{
    // Without a player there is no path to the viewport, so neither events nor minimising follow,
    // though the window is in the background.
    Controller->Player = nullptr;
    Viewport()->SetForegroundWindow(false);
    World.Tick(2);
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(Minimized(), 0);
}
} // namespace
