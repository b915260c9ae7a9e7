#pragma once

#include "Core/Map.h"
#include "CoreUObject/Interface.h"
#include "CoreUObject/MulticastDelegate.h"
#include "RPGItemData.h"
#include "RPGItemSlot.h"

class URPGItem;

/** An item was added (true; also when a capped count or the level went down) or reduced/removed (false). */
DECLARE_MULTICAST_DELEGATE_TwoParams(FNativeItemChangedEvent, bool, URPGItem*);
/** A slot's content was set or emptied; the item is null for an emptied slot. */
DECLARE_MULTICAST_DELEGATE_TwoParams(FNativeSlotChangedEvent, FRPGItemSlot, URPGItem*);
/** The inventory has been rebuilt from the save game. */
DECLARE_MULTICAST_DELEGATE(FNativeInventoryLoadedEvent);

/** The reflected side of the inventory as a character sees it. */
class URPGInventoryInterface : public UInterface
{
    DECLARE_CLASS(URPGInventoryInterface, UInterface)
};

/**
 * The inventory as a character sees it; the player controller implements it. The returned maps and events belong to
 * the implementing object and live as long as it does: keep only the handles of your own bindings.
 */
class IRPGInventoryInterface
{
public:
    using UClassType = URPGInventoryInterface;
    virtual ~IRPGInventoryInterface() = default;

    /** The implementing object itself. */
    virtual UObject* _getUObject() const = 0;

    /** The items held, each with its count and level. */
    virtual const TMap<URPGItem*, FRPGItemData>& GetItemDataMap() const = 0;
    /** Every slot with the item in it; a null item is an empty slot. */
    virtual const TMap<FRPGItemSlot, URPGItem*>& GetItemSlotMap() const = 0;
    virtual FNativeItemChangedEvent& GetNativeItemChangedEvent() = 0;
    virtual FNativeSlotChangedEvent& GetNativeSlotChangedEvent() = 0;
    virtual FNativeInventoryLoadedEvent& GetNativeInventoryLoadedEvent() = 0;
};
