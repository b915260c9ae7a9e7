/*
 * Holds the player's items and slots in two maps, announces changes to them and mirrors them into
 * the save game. Adding, removing and slotting edit the maps, raise the events and then call
 * SaveInventory, which copies both maps and requests a write. LoadInventory goes the other way, at
 * begin-play and again when the game instance reports a loaded or created save game. Items are
 * object pointers here but primary asset ids in the save game, so loading resolves them through
 * the asset manager. Each tick also checks whether the window is in front.
 */
#include "RPGPlayerControllerBase.h"

#include "CoreUObject/Registration.h"
#include "Engine/Application/Engine.h"
#include "Engine/Application/GameEngine.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/GameFramework/LocalPlayer.h"
#include "Engine/Slate/GameViewportClient.h"
#include "Engine/World/World.h"
#include "Items/RPGItem.h"
#include "RPGAssetManager.h"
#include "RPGGameInstanceBase.h"
#include "RPGSaveGame.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(ARPGPlayerControllerBase, VELLMOOR_PACKAGE)

namespace
{
/** The game instance of the controller's world, when it is the game's. */
URPGGameInstanceBase* FindGameInstance(const AActor* Actor)
{
    // Gives null without a world or when the game instance is of another class, so callers check
    // the result.
    UWorld* World = Actor->GetWorld();
    return World ? Cast<URPGGameInstanceBase>(World->GetGameInstance()) : nullptr;
}

FPrimaryAssetType ItemTypeOf(const URPGItem* Item)
{
    // Item must not be null; callers test it first.
    return Item->GetPrimaryAssetId().PrimaryAssetType;
}
} // namespace

ARPGPlayerControllerBase::ARPGPlayerControllerBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void ARPGPlayerControllerBase::BindReflection(TClassBinder<ARPGPlayerControllerBase>& Binder)
{
    Binder.Interface<IRPGInventoryInterface>();

    constexpr EPropertyFlags Visible = EPropertyFlags::VisibleAnywhere | EPropertyFlags::BlueprintReadOnlyAccess;
    VM_PROPERTY(Binder, InventoryData, Visible);
    VM_PROPERTY(Binder, SlottedItems, Visible);
    VM_PROPERTY(Binder, OnInventoryItemChanged, EPropertyFlags::BlueprintAssignable);
    VM_PROPERTY(Binder, OnSlottedItemChanged, EPropertyFlags::BlueprintAssignable);
    VM_PROPERTY(Binder, OnInventoryLoaded, EPropertyFlags::BlueprintAssignable);

    constexpr EFunctionFlags Callable = EFunctionFlags::BlueprintCallable | EFunctionFlags::Public;
    constexpr EFunctionFlags Pure = Callable | EFunctionFlags::BlueprintPure;
    VM_FUNCTION(Binder, AddInventoryItem, Callable, "NewItem", "ItemCount", "ItemLevel", "bAutoSlot");
    VM_FUNCTION(Binder, RemoveInventoryItem, Callable, "RemovedItem", "RemoveCount");
    VM_FUNCTION(Binder, GetInventoryItems, Callable, "Items", "ItemType");
    VM_FUNCTION(Binder, GetInventoryItemCount, Pure, "Item");
    VM_FUNCTION(Binder, GetInventoryItemData, Pure, "Item", "ItemData");
    VM_FUNCTION(Binder, SetSlottedItem, Callable, "ItemSlot", "Item");
    VM_FUNCTION(Binder, GetSlottedItem, Pure, "ItemSlot");
    VM_FUNCTION(Binder, GetSlottedItems, Callable, "Items", "ItemType", "bOutputEmptyIndexes");
    VM_FUNCTION(Binder, FillEmptySlots, Callable);
    VM_FUNCTION(Binder, SaveInventory, Callable);
    VM_FUNCTION(Binder, LoadInventory, Callable);
    VM_SCRIPT_EVENT(Binder, InventoryItemChanged, EFunctionFlags::Public, "bAdded", "Item");
    VM_SCRIPT_EVENT(Binder, SlottedItemChanged, EFunctionFlags::Public, "ItemSlot", "Item");
}

// Merges the amount into what is held, optionally slots the item, and saves once at the end if
// either step changed something. Returns whether anything changed.
bool ARPGPlayerControllerBase::AddInventoryItem(URPGItem* NewItem, int32 ItemCount, int32 ItemLevel, bool bAutoSlot)
{
    if (!NewItem || ItemCount <= 0 || ItemLevel <= 0)
    {
        return false;
    }
    bool bChanged = false;
    // An item not yet held starts from count 0 and level 0, so its first merge always differs and
    // is stored.
    const FRPGItemData OldData =
        InventoryData.Contains(NewItem) ? InventoryData.FindChecked(NewItem) : FRPGItemData(0, 0);
    FRPGItemData NewData = OldData;
    NewData.MergeItemData(FRPGItemData(ItemCount, ItemLevel), NewItem->MaxCount, NewItem->MaxLevel);
    // With 3 held at level 2 and a MaxCount of 4, adding 2 at level 1 gives count 4, level 1.
    // Adding to an item already at its cap with the same level changes nothing and raises no
    // event.
    if (NewData != OldData)
    {
        InventoryData.Add(NewItem, NewData);
        BroadcastItemChanged(true, NewItem);
        bChanged = true;
    }
    // Tried even when the data stayed the same, so an item held at its cap can still get a free
    // slot.
    if (bAutoSlot && AutoSlotItem(NewItem))
    {
        bChanged = true;
    }
    if (bChanged)
    {
        SaveInventory();
    }
    return bChanged;
}

// Lowers the count, or drops the item altogether when RemoveCount is 0 or less or reaches the held
// count. Returns false, with no event or save, when the item is not held.
bool ARPGPlayerControllerBase::RemoveInventoryItem(URPGItem* RemovedItem, int32 RemoveCount)
{
    if (!RemovedItem)
    {
        return false;
    }
    FRPGItemData* Data = InventoryData.Find(RemovedItem);
    const int32 Count = Data ? Data->ItemCount : 0;
    if (Count <= 0)
    {
        return false;
    }
    // With 5 held, removing 2 leaves 3 and the item keeps its slots; removing 5 or more falls
    // through to the full removal.
    if (RemoveCount > 0 && Count - RemoveCount > 0)
    {
        Data->ItemCount = Count - RemoveCount;
        BroadcastItemChanged(false, RemovedItem);
        SaveInventory();
        return true;
    }
    // Data points into this map entry and must not be used from here on. The entry goes before any
    // event is raised, so listeners already see the item as gone.
    InventoryData.Remove(RemovedItem);
    for (auto& Pair : SlottedItems)
    {
        if (Pair.Value == RemovedItem)
        {
            // The slot itself stays in the map; a null value marks it as empty and available to
            // AutoSlotItem.
            Pair.Value = nullptr;
            BroadcastSlotChanged(Pair.Key, nullptr);
        }
    }
    BroadcastItemChanged(false, RemovedItem);
    SaveInventory();
    return true;
}

// Appends to Items without clearing it. An unset type matches every item.
void ARPGPlayerControllerBase::GetInventoryItems(TArray<URPGItem*>& Items, FPrimaryAssetType ItemType)
{
    for (const auto& Pair : InventoryData)
    {
        if (Pair.Key && (!ItemType.IsValid() || ItemTypeOf(Pair.Key) == ItemType))
        {
            Items.Add(Pair.Key);
        }
    }
}

int32 ARPGPlayerControllerBase::GetInventoryItemCount(URPGItem* Item) const
{
    const FRPGItemData* Data = Item ? InventoryData.Find(Item) : nullptr;
    return Data ? Data->ItemCount : 0;
}

bool ARPGPlayerControllerBase::GetInventoryItemData(URPGItem* Item, FRPGItemData& ItemData) const
{
    if (const FRPGItemData* Data = Item ? InventoryData.Find(Item) : nullptr)
    {
        ItemData = *Data;
        return true;
    }
    // The output is overwritten on failure too, so the caller reads zeros rather than the struct's
    // defaults of 1.
    ItemData = FRPGItemData(0, 0);
    return false;
}

// Puts the item in a slot that already exists and, in the same pass, empties other slots holding
// it, so that it moves rather than being duplicated. A null item just empties the slot.
bool ARPGPlayerControllerBase::SetSlottedItem(FRPGItemSlot ItemSlot, URPGItem* Item)
{
    bool bFound = false;
    for (auto& Pair : SlottedItems)
    {
        if (Pair.Key == ItemSlot)
        {
            bFound = true;
            Pair.Value = Item;
            BroadcastSlotChanged(Pair.Key, Item);
        }
        else if (Item && Pair.Value == Item)
        {
            Pair.Value = nullptr;
            BroadcastSlotChanged(Pair.Key, nullptr);
        }
    }
    if (bFound)
    {
        SaveInventory();
    }
    return bFound;
}

URPGItem* ARPGPlayerControllerBase::GetSlottedItem(FRPGItemSlot ItemSlot) const
{
    URPGItem* const* Found = SlottedItems.Find(ItemSlot);
    return Found ? *Found : nullptr;
}

void ARPGPlayerControllerBase::GetSlottedItems(TArray<URPGItem*>& Items, FPrimaryAssetType ItemType, bool)
{
    for (const auto& Pair : SlottedItems)
    {
        // Empty slots contribute a null entry, so callers must check each element.
        if (!ItemType.IsValid() || Pair.Key.ItemType == ItemType)
        {
            Items.Add(Pair.Value);
        }
    }
}

// Offers each held item to AutoSlotItem and saves once for all of them.
void ARPGPlayerControllerBase::FillEmptySlots()
{
    bool bSlotted = false;
    TArray<URPGItem*> HeldItems;
    // Works on a copy of the keys, because slotting raises events whose listeners could change the
    // inventory during the loop.
    InventoryData.GenerateKeyArray(HeldItems);
    for (URPGItem* Item : HeldItems)
    {
        if (Item && AutoSlotItem(Item))
        {
            bSlotted = true;
        }
    }
    if (bSlotted)
    {
        SaveInventory();
    }
}

// Puts the item in the lowest-numbered empty slot of its type. It does not save; AddInventoryItem
// and FillEmptySlots do that once they are done.
bool ARPGPlayerControllerBase::AutoSlotItem(URPGItem* NewItem)
{
    const FPrimaryAssetType ItemType = ItemTypeOf(NewItem);
    FRPGItemSlot Candidate;
    for (const auto& Pair : SlottedItems)
    {
        if (!(Pair.Key.ItemType == ItemType))
        {
            continue;
        }
        // An item already in a slot of its type keeps it and takes no second one.
        if (Pair.Value == NewItem)
        {
            return false;
        }
        // Map order need not follow slot numbers, so all are compared: with slot 0 taken and 2 and
        // 1 empty, 1 wins. The validity test comes first because an unset candidate has number -1,
        // which no slot would undercut.
        if (!Pair.Value && (!Candidate.IsValid() || Pair.Key.SlotNumber < Candidate.SlotNumber))
        {
            Candidate = Pair.Key;
        }
    }
    if (!Candidate.IsValid())
    {
        return false;
    }
    // The key exists already, so this replaces its null value, after the loop over the map has
    // ended.
    SlottedItems.Add(Candidate, NewItem);
    BroadcastSlotChanged(Candidate, NewItem);
    return true;
}

// Rebuilds the save game's two maps from the controller's. True means they were copied, not that a
// write began: WriteSaveGame does nothing while saving is disabled.
bool ARPGPlayerControllerBase::SaveInventory()
{
    URPGGameInstanceBase* GameInstance = FindGameInstance(this);
    URPGSaveGame* CurrentSaveGame = GameInstance ? GameInstance->GetCurrentSaveGame() : nullptr;
    if (!CurrentSaveGame)
    {
        return false;
    }
    CurrentSaveGame->InventoryData.Empty();
    CurrentSaveGame->SlottedItems.Empty();
    for (const auto& Pair : InventoryData)
    {
        if (Pair.Key)
        {
            CurrentSaveGame->InventoryData.Add(Pair.Key->GetPrimaryAssetId(), Pair.Value);
        }
    }
    for (const auto& Pair : SlottedItems)
    {
        // Empty slots are stored with an invalid id, which LoadInventory skips.
        CurrentSaveGame->SlottedItems.Add(Pair.Key, Pair.Value ? Pair.Value->GetPrimaryAssetId() : FPrimaryAssetId());
    }
    GameInstance->WriteSaveGame();
    return true;
}

// Rebuilds both maps from scratch; returning false leaves no items in them. The configured slots
// are created first, then filled from the save game.
bool ARPGPlayerControllerBase::LoadInventory()
{
    InventoryData.Empty();
    SlottedItems.Empty();
    URPGGameInstanceBase* GameInstance = FindGameInstance(this);
    if (!GameInstance)
    {
        return false;
    }
    // Reloading runs this method again, so the check keeps a single binding. It is bound before
    // the save game is looked at, so that one arriving later still triggers a reload.
    if (!GameInstance->NativeSaveGameLoadedEvent.IsBoundToObject(this))
    {
        GameInstance->NativeSaveGameLoadedEvent.AddUObject(this, &ARPGPlayerControllerBase::ReloadInventory);
    }
    CreateConfiguredSlots(GameInstance->ItemSlotsPerType);

    URPGSaveGame* CurrentSaveGame = GameInstance->GetCurrentSaveGame();
    URPGAssetManager& AssetManager = URPGAssetManager::GetInstanceChecked();
    if (!CurrentSaveGame)
    {
        // Listeners are told even without a save game, since the maps were just emptied and the
        // slots recreated.
        BroadcastInventoryLoaded();
        return false;
    }
    for (const auto& Pair : CurrentSaveGame->InventoryData)
    {
        // Entries whose item cannot be loaded are left out.
        if (URPGItem* Item = AssetManager.LoadItemSync(Pair.Key))
        {
            InventoryData.Add(Item, Pair.Value);
        }
    }
    bool bFoundAnySlots = false;
    for (const auto& Pair : CurrentSaveGame->SlottedItems)
    {
        if (!Pair.Value.IsValid())
        {
            continue;
        }
        URPGItem* Item = AssetManager.LoadItemSync(Pair.Value);
        // A saved slot beyond the current configuration is dropped: with 2 slots for a type,
        // number 2 is rejected.
        if (GameInstance->IsValidItemSlot(Pair.Key) && Item)
        {
            SlottedItems.Add(Pair.Key, Item);
            bFoundAnySlots = true;
        }
    }
    // A save game with no usable slot entry, such as one holding only default items, gets its
    // slots filled from the items held. That saves as well if anything was slotted.
    if (!bFoundAnySlots)
    {
        FillEmptySlots();
    }
    BroadcastInventoryLoaded();
    return true;
}

void ARPGPlayerControllerBase::CreateConfiguredSlots(const TMap<FPrimaryAssetType, int32>& ItemSlotsPerType)
{
    for (const auto& Pair : ItemSlotsPerType)
    {
        // A count of 3 creates slots 0, 1 and 2; a count of 0 or less creates none.
        for (int32 SlotNumber = 0; SlotNumber < Pair.Value; ++SlotNumber)
        {
            SlottedItems.Add(FRPGItemSlot(Pair.Key, SlotNumber), nullptr);
        }
    }
}

void ARPGPlayerControllerBase::ReloadInventory(URPGSaveGame*)
{
    LoadInventory();
}

void ARPGPlayerControllerBase::BeginPlay()
{
    // Loaded before the engine's begin-play, so that logic started there finds the inventory in
    // place.
    LoadInventory();
    Super::BeginPlay();
}

void ARPGPlayerControllerBase::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    CheckWindowFocus();
}

// Polls the window state on each tick. Lost focus is reported on every tick in the background,
// regained focus once, on the first tick back in front.
void ARPGPlayerControllerBase::CheckWindowFocus()
{
    ULocalPlayer* LocalPlayer = Cast<ULocalPlayer>(Player);
    UGameViewportClient* ViewportClient = LocalPlayer ? LocalPlayer->ViewportClient : nullptr;
    // A controller without a local player and viewport client has no window to watch.
    if (!ViewportClient)
    {
        return;
    }
    const FViewport* Viewport = ViewportClient->GetGameViewport();
    // A missing viewport counts as being in the background.
    const bool bForeground = Viewport && Viewport->IsForegroundWindow();
    URPGGameInstanceBase* GameInstance = Cast<URPGGameInstanceBase>(UGameplayStatics::GetGameInstance(this));
    if (bForeground)
    {
        if (bWindowUnfocused)
        {
            if (GameInstance)
            {
                GameInstance->OnReceivedFocus();
            }
            bWindowUnfocused = false;
        }
        return;
    }
    if (GameInstance)
    {
        GameInstance->OnLostFocus();
    }
    UGameEngine* GameEngine = Cast<UGameEngine>(GEngine);
    if (GameEngine && GameEngine->GameViewportWindow.IsValid())
    {
        GameEngine->GameViewportWindow->Minimize();
    }
    // Remembered so that the next foreground tick raises OnReceivedFocus.
    bWindowUnfocused = true;
}

void ARPGPlayerControllerBase::BroadcastItemChanged(bool bAdded, URPGItem* Item)
{
    // Native listeners run first, then bound script delegates, then the controller's own script
    // event; BroadcastSlotChanged keeps the same order.
    NativeItemChangedEvent.Broadcast(bAdded, Item);
    OnInventoryItemChanged.Broadcast(bAdded, Item);
    InventoryItemChanged(bAdded, Item);
}

void ARPGPlayerControllerBase::BroadcastSlotChanged(FRPGItemSlot ItemSlot, URPGItem* Item)
{
    NativeSlotChangedEvent.Broadcast(ItemSlot, Item);
    OnSlottedItemChanged.Broadcast(ItemSlot, Item);
    SlottedItemChanged(ItemSlot, Item);
}

void ARPGPlayerControllerBase::BroadcastInventoryLoaded()
{
    NativeInventoryLoadedEvent.Broadcast();
    OnInventoryLoaded.Broadcast();
}

void ARPGPlayerControllerBase::InventoryItemChanged(bool bAdded, URPGItem* Item)
{
    VM_RAISE_EVENT(InventoryItemChanged, bAdded, Item);
}

void ARPGPlayerControllerBase::SlottedItemChanged(FRPGItemSlot ItemSlot, URPGItem* Item)
{
    VM_RAISE_EVENT(SlottedItemChanged, ItemSlot, Item);
}
