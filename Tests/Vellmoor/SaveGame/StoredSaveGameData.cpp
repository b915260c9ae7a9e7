/*
 * Binds the fields of two test-only layouts of stored save games, so that tagged serialization can
 * write them; SavedDataVersion is bound for the first struct only, which makes a payload from the
 * second one carry no version.
 */
#include "StoredSaveGameData.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_STRUCT(FStoredSaveGameData, "/Game/Tests")
IMPLEMENT_STRUCT(FUnversionedSaveGameData, "/Game/Tests")

void FStoredSaveGameData::BindReflection(TStructBinder<FStoredSaveGameData>& B)
{
    VM_STRUCT_PROPERTY(B, InventoryData, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, SlottedItems, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, UserId, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, InventoryItems, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, SavedDataVersion, EPropertyFlags::None);
}

void FUnversionedSaveGameData::BindReflection(TStructBinder<FUnversionedSaveGameData>& B)
{
    VM_STRUCT_PROPERTY(B, InventoryData, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, InventoryItems, EPropertyFlags::None);
}
