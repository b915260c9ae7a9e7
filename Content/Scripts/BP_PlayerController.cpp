/*
 * Listens to the inventory kept by the base controller and turns its changes into messages. A
 * finished load arrives through a delegate bound in BeginPlay, changes of items and slots through
 * the overrides bound in BindReflection. After a load the empty slots are filled.
 */
#include "BP_PlayerController.h"

#include "Arena/ArenaCheatManager.h"
#include "ContentMessages.h"
#include "CoreUObject/Registration.h"
#include "Items/RPGItem.h"

IMPLEMENT_CONTENT_CLASS(ABP_PlayerController, "/Game/Scripts")

ABP_PlayerController::ABP_PlayerController(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    CheatClass = UArenaCheatManager::StaticClass();
}

void ABP_PlayerController::BindReflection(TClassBinder<ABP_PlayerController>& Binder)
{
    VM_FUNCTION(Binder, HandleInventoryLoaded, EFunctionFlags::None);
    Binder.Override(&ThisClass::InventoryItemChanged, &ThisClass::ReportItemChanged);
    Binder.Override(&ThisClass::SlottedItemChanged, &ThisClass::ReportSlotChanged);
}

void ABP_PlayerController::BeginPlay()
{
    // Bound before the base class begins play, so a load that finishes in there is not missed.
    OnInventoryLoaded.AddDynamic(this, FName("HandleInventoryLoaded"));
    Super::BeginPlay();
}

FString ABP_PlayerController::DescribeInventory() const
{
    FString Text;
    // Builds a list such as "A x1, B x3". The separator is written before an entry only if there
    // is text already, so skipped null keys leave no stray commas.
    for (const auto& Pair : InventoryData)
    {
        if (Pair.Key)
        {
            Text += FString::Printf("%s%s x%d", Text.IsEmpty() ? "" : ", ", *Pair.Key->ItemName.ToString(),
                                    Pair.Value.ItemCount);
        }
    }
    return Text.IsEmpty() ? FString("nothing") : Text;
}

void ABP_PlayerController::HandleInventoryLoaded()
{
    ShowContentMessage(FString::Printf("Inventory loaded: %s", *DescribeInventory()), FColor::Cyan);
    // Comes after the message, so the inventory is reported as loaded before any slot changes.
    FillEmptySlots();
}

void ABP_PlayerController::ReportItemChanged(bool bAdded, URPGItem* Item)
{
    if (Item)
    {
        ShowContentMessage(FString::Printf("Inventory: %s %s, now %s", *Item->ItemName.ToString(),
                                           bAdded ? "added" : "removed", *DescribeInventory()),
                           FColor::Cyan);
    }
}

void ABP_PlayerController::ReportSlotChanged(FRPGItemSlot ItemSlot, URPGItem* Item)
{
    // A null item means that the slot is now empty, which is reported too.
    ShowContentMessage(FString::Printf("Slot %s %d holds %s", *ItemSlot.ItemType.ToString(), ItemSlot.SlotNumber,
                                       Item ? *Item->ItemName.ToString() : "nothing"),
                       FColor::Cyan);
}
