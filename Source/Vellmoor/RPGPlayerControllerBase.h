#pragma once

#include "Core/Map.h"
#include "Engine/GameFramework/PlayerController.h"
#include "RPGInventoryDelegates.h"
#include "RPGInventoryInterface.h"
#include "RPGItemData.h"
#include "RPGItemSlot.h"

class URPGItem;
class URPGSaveGame;

/**
 * The game's player controller and the holder of the player's inventory: items with counts and levels, and typed,
 * numbered slots. Every change is announced to native listeners first, then to script bindings, then to a script
 * event; the operations that succeed save the inventory.
 */
class ARPGPlayerControllerBase : public APlayerController, public IRPGInventoryInterface
{
    DECLARE_CLASS(ARPGPlayerControllerBase, APlayerController)

public:
    explicit ARPGPlayerControllerBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The items held, each with its count and level. */
    TMap<URPGItem*, FRPGItemData> InventoryData;
    /** Every slot with its item; null is an empty slot. The keys come from the slot configuration at load. */
    TMap<FRPGItemSlot, URPGItem*> SlottedItems;

    FOnInventoryItemChanged OnInventoryItemChanged;
    FNativeItemChangedEvent NativeItemChangedEvent;
    FOnSlottedItemChanged OnSlottedItemChanged;
    FNativeSlotChangedEvent NativeSlotChangedEvent;
    FOnInventoryLoaded OnInventoryLoaded;
    FNativeInventoryLoadedEvent NativeInventoryLoadedEvent;

    /** Adds ItemCount at ItemLevel under the item's limits, optionally slotting it; true when anything changed. */
    bool AddInventoryItem(URPGItem* NewItem, int32 ItemCount, int32 ItemLevel, bool bAutoSlot);
    /** Removes RemoveCount, or the whole item (and its slots) for 0 or less or a count that reaches zero. */
    bool RemoveInventoryItem(URPGItem* RemovedItem, int32 RemoveCount);
    /** Appends the held items of ItemType (every item for none) behind what Items holds. */
    void GetInventoryItems(TArray<URPGItem*>& Items, FPrimaryAssetType ItemType);
    int32 GetInventoryItemCount(URPGItem* Item) const;
    /** The item's data and true; count 0, level 0 and false when it is not held. */
    bool GetInventoryItemData(URPGItem* Item, FRPGItemData& ItemData) const;
    /** Puts Item into ItemSlot, emptying any other slot that held it; false when the slot does not exist. */
    bool SetSlottedItem(FRPGItemSlot ItemSlot, URPGItem* Item);
    URPGItem* GetSlottedItem(FRPGItemSlot ItemSlot) const;
    /** Appends the item of every slot of ItemType (every slot for none), null for empty slots. */
    void GetSlottedItems(TArray<URPGItem*>& Items, FPrimaryAssetType ItemType, bool bOutputEmptyIndexes);
    /** Slots every held item into the lowest free slot of its type; saves once when anything was slotted. */
    void FillEmptySlots();
    /** Copies the inventory into the game instance's current save game and asks for it to be written. */
    bool SaveInventory();
    /**
     * Rebuilds the inventory from the game instance's current save game: the configured slots, the saved items and
     * their slots. True when a save game was read; false without a game instance of the game's class (nothing at
     * all then) or without a save game (empty slots, load announced). Stops the game when the engine's asset
     * manager is not the game's.
     */
    bool LoadInventory();

    /** Loads the inventory, then the engine's begin-play, so the inventory stands before anything it starts. */
    void BeginPlay() override;
    /** The inherited tick, then the window-focus watch. */
    void Tick(float DeltaSeconds) override;

    UObject* _getUObject() const override { return const_cast<ARPGPlayerControllerBase*>(this); }
    const TMap<URPGItem*, FRPGItemData>& GetItemDataMap() const override { return InventoryData; }
    const TMap<FRPGItemSlot, URPGItem*>& GetItemSlotMap() const override { return SlottedItems; }
    FNativeItemChangedEvent& GetNativeItemChangedEvent() override { return NativeItemChangedEvent; }
    FNativeSlotChangedEvent& GetNativeSlotChangedEvent() override { return NativeSlotChangedEvent; }
    FNativeInventoryLoadedEvent& GetNativeInventoryLoadedEvent() override { return NativeInventoryLoadedEvent; }

    static void BindReflection(TClassBinder<ARPGPlayerControllerBase>& Binder);

protected:
    /** Script events, implemented by content. */
    void InventoryItemChanged(bool bAdded, URPGItem* Item);
    void SlottedItemChanged(FRPGItemSlot ItemSlot, URPGItem* Item);

    /** Puts the item into the lowest-numbered empty slot of its type; false when it has one or none is free. */
    bool AutoSlotItem(URPGItem* NewItem);
    void BroadcastItemChanged(bool bAdded, URPGItem* Item);
    void BroadcastSlotChanged(FRPGItemSlot ItemSlot, URPGItem* Item);
    void BroadcastInventoryLoaded();

    /** Bound to the game instance's save-loaded event: reloads from the current save game (the argument is unused). */
    void ReloadInventory(URPGSaveGame* SaveGame);
    /**
     * While the window is not the desktop's foreground window: raises the game instance's OnLostFocus and minimises
     * the game window on every tick; raises OnReceivedFocus once when it is in the foreground again. A client
     * without a viewport counts as in the background; a controller without a local player or without a viewport
     * client (a remote player's) has no window to watch and does nothing.
     */
    void CheckWindowFocus();

private:
    /** Adds the empty slots 0 to count minus 1 of every configured type, in the configuration's order. */
    void CreateConfiguredSlots(const TMap<FPrimaryAssetType, int32>& ItemSlotsPerType);

    /** True while the game window is not in the foreground. */
    bool bWindowUnfocused = false;
};
