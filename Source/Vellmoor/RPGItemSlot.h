#pragma once

#include "CoreUObject/PrimaryAssetId.h"

template <typename T>
class TStructBinder;

/** One numbered slot of one item type; the key of every slot map. */
struct FRPGItemSlot
{
    DECLARE_STRUCT(FRPGItemSlot)

    FRPGItemSlot() = default;
    FRPGItemSlot(const FPrimaryAssetType& InItemType, int32 InSlotNumber)
        : ItemType(InItemType)
        , SlotNumber(InSlotNumber)
    {
    }

    /** The item type this slot holds; none for an unset slot. */
    FPrimaryAssetType ItemType;

    /** The slot's number within its type; -1 for an unset slot. */
    int32 SlotNumber = -1;

    /** A slot names a type and a number that is not negative. */
    bool IsValid() const { return ItemType.IsValid() && SlotNumber >= 0; }

    bool operator==(const FRPGItemSlot& Other) const
    {
        return ItemType == Other.ItemType && SlotNumber == Other.SlotNumber;
    }
    bool operator!=(const FRPGItemSlot& Other) const { return !(*this == Other); }

    static void BindReflection(TStructBinder<FRPGItemSlot>& Binder);
};

/** The type first, then the number as an unsigned value (so -1 enters as 0xFFFFFFFF). */
uint32 GetTypeHash(const FRPGItemSlot& Slot);
