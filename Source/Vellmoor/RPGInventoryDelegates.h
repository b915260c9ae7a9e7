#pragma once

#include "CoreUObject/DynamicMulticastDelegate.h"
#include "RPGItemSlot.h"

class URPGItem;
class URPGSaveGame;

/** An item was added to (bAdded) or removed from the inventory. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnInventoryItemChanged, bool, bAdded, URPGItem*, Item);

/** The item in a slot changed; Item is null for an emptied slot. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnSlottedItemChanged, FRPGItemSlot, ItemSlot, URPGItem*, Item);

/** The inventory was loaded from the save game. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnInventoryLoaded);

/** A save game was loaded or created. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSaveGameLoaded, URPGSaveGame*, SaveGame);
