/*
 * Registers the slot key and hashes it from the same two fields that equality compares, so equal
 * slots hash alike and can be found in a map.
 */
#include "RPGItemSlot.h"

#include "CoreUObject/Registration.h"
#include "Vellmoor.h"

IMPLEMENT_STRUCT(FRPGItemSlot, VELLMOOR_PACKAGE)

void FRPGItemSlot::BindReflection(TStructBinder<FRPGItemSlot>& Binder)
{
    constexpr EPropertyFlags Flags = EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite;
    VM_STRUCT_PROPERTY(Binder, ItemType, Flags);
    VM_STRUCT_PROPERTY(Binder, SlotNumber, Flags);
}

uint32 GetTypeHash(const FRPGItemSlot& Slot)
{
    const uint32 TypeHash = HashCombine(0, GetTypeHash(Slot.ItemType));
    return HashCombine(TypeHash, static_cast<uint32>(Slot.SlotNumber));
}
