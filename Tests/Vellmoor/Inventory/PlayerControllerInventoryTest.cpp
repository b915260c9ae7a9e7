/*
 * Drives a player controller through adding, removing, slotting and querying items, and checks
 * both the resulting maps and the order of the announcements. A controller subclass catches the
 * script events while lambdas catch the native ones, and both write to one shared log, so the
 * order between the two channels can be compared as plain text. Tests put slots straight into the
 * controller's slot map before the calls that need them, because a slot that is not in the map
 * cannot be filled.
 */
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Items/RPGPotionItem.h"
#include "Items/RPGWeaponItem.h"
#include "RPGPlayerControllerBase.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
/** Content's controller: records what reaches its script events. */
class ATestInventoryController : public ARPGPlayerControllerBase
{
    DECLARE_CLASS(ATestInventoryController, ARPGPlayerControllerBase)

public:
    // Points at the fixture's log and is not owned. It stays null until SetUp assigns it, and
    // Record drops whatever arrives before that.
    std::vector<std::string>* Log = nullptr;

    void HandleItemChanged(bool bAdded, URPGItem* Item) { Record("script item", bAdded, Item); }
    void HandleSlotChanged(FRPGItemSlot ItemSlot, URPGItem* Item)
    {
        // Passes true because slot events carry no added flag. An emptied slot therefore reads
        // "script slot 0 +null", with a plus sign.
        Record("script slot " + std::to_string(ItemSlot.SlotNumber), true, Item);
    }
    void Record(const std::string& What, bool bAdded, URPGItem* Item)
    {
        if (Log)
        {
            Log->push_back(What + (bAdded ? " +" : " -") + (Item ? *Item->GetName() : "null"));
        }
    }

    static void BindReflection(TClassBinder<ATestInventoryController>& Binder)
    {
        // The handlers have names of their own and are tied to the script events only by these
        // bindings. Without them the script half of every expected log would be absent.
        Binder.Override(&ThisClass::InventoryItemChanged, &ThisClass::HandleItemChanged);
        Binder.Override(&ThisClass::SlottedItemChanged, &ThisClass::HandleSlotChanged);
    }
};
IMPLEMENT_CONTENT_CLASS(ATestInventoryController, "/Game/Tests")

class PlayerControllerInventory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Controller = World.Spawn<ATestInventoryController>();
        Controller->Log = &Log;
        // The native entries use the same wording as Record with "native" in place of "script", so
        // a change to either format must be made in both places and in the expected logs.
        Controller->NativeItemChangedEvent.AddLambda(
            [this](bool bAdded, URPGItem* Item) {
                Log.push_back(std::string("native item") + (bAdded ? " +" : " -") + (Item ? *Item->GetName() : "null"));
            });
        Controller->NativeSlotChangedEvent.AddLambda(
            [this](FRPGItemSlot Slot, URPGItem* Item) {
                Log.push_back("native slot " + std::to_string(Slot.SlotNumber) + " +" +
                              (Item ? *Item->GetName() : "null"));
            });
        // These limits shape the expected numbers below: at most 5 potions, one axe, and level 1
        // for both.
        Potion = MakeItem<URPGPotionItem>("Potion_Health", 5, 1);
        Weapon = MakeItem<URPGWeaponItem>("Weapon_Axe", 1, 1);
    }

    // Creates an item inside the test world with the given limits. A limit of 0 means no limit,
    // and the name is what the log prints for the item.
    template <typename T>
    T* MakeItem(const char* Name, int32 MaxCount, int32 MaxLevel)
    {
        T* Item = NewObject<T>(World.Get(), T::StaticClass(), FName(Name));
        Item->MaxCount = MaxCount;
        Item->MaxLevel = MaxLevel;
        return Item;
    }

    // Adds empty slots numbered 0 to Count - 1 directly to the map, so nothing is announced.
    // AddSlots("Weapon", 3) gives weapon slots 0, 1 and 2.
    void AddSlots(const char* Type, int32 Count)
    {
        for (int32 Number = 0; Number < Count; ++Number)
        {
            Controller->SlottedItems.Add(FRPGItemSlot(FPrimaryAssetType(Type), Number), nullptr);
        }
    }

    FTestWorld World;
    ATestInventoryController* Controller = nullptr;
    URPGPotionItem* Potion = nullptr;
    URPGWeaponItem* Weapon = nullptr;
    std::vector<std::string> Log;
};

TEST_F(PlayerControllerInventory, AddingMergesUnderTheLimitsAndAnnouncesNativeThenScript)
{
    // Level 2 is asked for but the potion's limit is 1, so the stored data is (3, 1).
    EXPECT_TRUE(Controller->AddInventoryItem(Potion, 3, 2, false));
    EXPECT_EQ(Controller->InventoryData.FindChecked(Potion), FRPGItemData(3, 1));
    EXPECT_EQ(Log, (std::vector<std::string>{"native item +Potion_Health", "script item +Potion_Health"}));

    Log.clear();
    // 3 held plus 4 added makes 7, which is cut to the limit of 5. The call still succeeds because
    // the count changed.
    EXPECT_TRUE(Controller->AddInventoryItem(Potion, 4, 2, false));
    EXPECT_EQ(Controller->GetInventoryItemCount(Potion), 5);
    EXPECT_FALSE(Controller->AddInventoryItem(Potion, 2, 2, false)) << "capped: nothing changes";
    // Both entries come from the add that succeeded; the capped one announced nothing.
    EXPECT_EQ(Log.size(), 2u);

    const struct
    {
        URPGItem* Item;
        int32 Count;
        int32 Level;
    } Refused[] = {{nullptr, 1, 1}, {Potion, 0, 1}, {Potion, 1, 0}, {Potion, -2, 1}};
    // A null item, a zero or negative count and a zero level are each refused, even with
    // auto-slotting requested.
    for (const auto& Case : Refused)
    {
        EXPECT_FALSE(Controller->AddInventoryItem(Case.Item, Case.Count, Case.Level, true));
    }
}

TEST_F(PlayerControllerInventory, UnlimitedItemsAndALowerLevelReplacesTheOld)
{
    URPGPotionItem* Unlimited = MakeItem<URPGPotionItem>("Potion_Many", 0, 0);
    EXPECT_TRUE(Controller->AddInventoryItem(Unlimited, 1000, 9, false));
    // The counts add up to 2000, but the level is overwritten rather than kept at the higher
    // value, so 9 becomes 3.
    EXPECT_TRUE(Controller->AddInventoryItem(Unlimited, 1000, 3, false));
    EXPECT_EQ(Controller->InventoryData.FindChecked(Unlimited), FRPGItemData(2000, 3));
}

TEST_F(PlayerControllerInventory, AutoSlotTakesTheLowestFreeSlotOfTheItemsType)
{
    AddSlots("Weapon", 3);
    AddSlots("Potion", 1);
    URPGWeaponItem* Sword = MakeItem<URPGWeaponItem>("Weapon_Sword", 1, 1);
    // Occupies weapon slot 0 without adding the sword to the inventory, which leaves slot 1 as the
    // lowest free weapon slot.
    Controller->SlottedItems.Add(FRPGItemSlot(FPrimaryAssetType("Weapon"), 0), Sword);

    EXPECT_TRUE(Controller->AddInventoryItem(Weapon, 1, 1, true));
    EXPECT_EQ(Controller->GetSlottedItem(FRPGItemSlot(FPrimaryAssetType("Weapon"), 1)), Weapon);

    // Held at its limits and already slotted: nothing changes.
    EXPECT_FALSE(Controller->AddInventoryItem(Weapon, 1, 1, true));

    // Moved to slot 2 by hand: auto-slotting refuses though slot 1 is free.
    EXPECT_TRUE(Controller->SetSlottedItem(FRPGItemSlot(FPrimaryAssetType("Weapon"), 2), Weapon));
    EXPECT_EQ(Controller->GetSlottedItem(FRPGItemSlot(FPrimaryAssetType("Weapon"), 1)), nullptr);
    // The axe already sits in slot 2 and the sword is not in the inventory, so there is no item to
    // put into slot 1.
    Controller->FillEmptySlots();
    EXPECT_EQ(Controller->GetSlottedItem(FRPGItemSlot(FPrimaryAssetType("Weapon"), 1)), nullptr);
}

TEST_F(PlayerControllerInventory, RemovingAllEmptiesItsSlotsBeforeAnnouncingTheItem)
{
    AddSlots("Potion", 2);
    Controller->AddInventoryItem(Potion, 5, 1, true);
    // Places the potion in a second slot, of another type, by writing to the map. Removal must
    // then clear every slot holding the item, not just the first or those of its own type.
    Controller->SlottedItems.Add(FRPGItemSlot(FPrimaryAssetType("Weapon"), 0), Potion);

    // 5 minus 2 leaves 3, and an item that is still held keeps its slot.
    EXPECT_TRUE(Controller->RemoveInventoryItem(Potion, 2));
    EXPECT_EQ(Controller->GetInventoryItemCount(Potion), 3);
    EXPECT_EQ(Controller->GetSlottedItem(FRPGItemSlot(FPrimaryAssetType("Potion"), 0)), Potion);

    Log.clear();
    // A count of 0 removes everything that is held.
    EXPECT_TRUE(Controller->RemoveInventoryItem(Potion, 0));
    // The two "slot 0" pairs are different slots, potion 0 and weapon 0, since the log prints only
    // the number. Each slot is announced natively and then to script before the next, and the item
    // comes last.
    EXPECT_EQ(Log, (std::vector<std::string>{"native slot 0 +null", "script slot 0 +null", "native slot 0 +null",
                                             "script slot 0 +null", "native item -Potion_Health",
                                             "script item -Potion_Health"}));
    EXPECT_FALSE(Controller->InventoryData.Contains(Potion));
    EXPECT_FALSE(Controller->RemoveInventoryItem(Potion, 1)) << "not held";
    FRPGItemData Data;
    EXPECT_FALSE(Controller->GetInventoryItemData(Potion, Data));
    // A default FRPGItemData is (1, 1), so zeros here show that the failed query overwrote the
    // caller's data.
    EXPECT_EQ(Data, FRPGItemData(0, 0));
}

TEST_F(PlayerControllerInventory, SetSlottedItemMovesTheItemAndReportsAMissingSlot)
{
    AddSlots("Weapon", 2);
    // The weapon was never added to the inventory; slotting by hand does not require it.
    Controller->SetSlottedItem(FRPGItemSlot(FPrimaryAssetType("Weapon"), 0), Weapon);
    Log.clear();
    EXPECT_TRUE(Controller->SetSlottedItem(FRPGItemSlot(FPrimaryAssetType("Weapon"), 1), Weapon));
    EXPECT_EQ(Log, (std::vector<std::string>{"native slot 0 +null", "script slot 0 +null", "native slot 1 +Weapon_Axe",
                                             "script slot 1 +Weapon_Axe"}));

    // The item is taken out of its old slot before the target is looked up, so a false result does
    // not mean that nothing changed.
    EXPECT_FALSE(Controller->SetSlottedItem(FRPGItemSlot(FPrimaryAssetType("Weapon"), 7), Weapon));
    EXPECT_EQ(Controller->GetSlottedItem(FRPGItemSlot(FPrimaryAssetType("Weapon"), 1)), nullptr)
        << "the item left its slot though the target does not exist";

    // Passing null empties a slot, and this succeeds even though slot 0 is already empty.
    EXPECT_TRUE(Controller->SetSlottedItem(FRPGItemSlot(FPrimaryAssetType("Weapon"), 0), nullptr));
}

TEST_F(PlayerControllerInventory, QueriesAppendInMapOrder)
{
    AddSlots("Weapon", 2);
    AddSlots("Potion", 1);
    Controller->AddInventoryItem(Weapon, 1, 1, true);
    Controller->AddInventoryItem(Potion, 1, 1, false);

    // Starts with an entry already present to show that results are appended. The held potion is
    // not added a second time because the query asks for weapons.
    TArray<URPGItem*> Items{Potion};
    Controller->GetInventoryItems(Items, FPrimaryAssetType("Weapon"));
    EXPECT_EQ(Items, (TArray<URPGItem*>{Potion, Weapon}));

    TArray<URPGItem*> Slotted;
    // An empty type matches slots of every type, and empty slots are listed as null. The potion
    // was added without auto-slotting, so its slot is the last null.
    Controller->GetSlottedItems(Slotted, FPrimaryAssetType(), false);
    EXPECT_EQ(Slotted, (TArray<URPGItem*>{Weapon, nullptr, nullptr}));

    IRPGInventoryInterface* Inventory = Cast<IRPGInventoryInterface>(Controller);
    ASSERT_NE(Inventory, nullptr);
    // Comparing addresses checks that the interface hands out the same map each time rather than a
    // new copy.
    EXPECT_EQ(&Inventory->GetItemSlotMap(), &Inventory->GetItemSlotMap());
    EXPECT_EQ(Inventory->_getUObject(), Controller);
}
} // namespace
