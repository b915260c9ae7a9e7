/*
 * Binds the save object's properties to reflection and upgrades older data while it loads.
 * Serialize lets the base class read first, then uses the version that came with the data to
 * decide whether ConvertInventoryItems has to run.
 */
#include "RPGSaveGame.h"

#include "Core/Archive.h"
#include "CoreUObject/Registration.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGSaveGame, VELLMOOR_PACKAGE)

namespace
{
/** Version 2 added the item data (count and level) beside each owned item. */
constexpr int32 CurrentDataVersion = 2;
} // namespace

void URPGSaveGame::BindReflection(TClassBinder<URPGSaveGame>& B)
{
    constexpr EPropertyFlags Visible = EPropertyFlags::VisibleAnywhere | EPropertyFlags::BlueprintReadWrite;
    VM_PROPERTY(B, InventoryData, Visible);
    VM_PROPERTY(B, SlottedItems, Visible);
    VM_PROPERTY(B, UserId, Visible);
    VM_PROPERTY(B, InventoryItems, EPropertyFlags::Deprecated | EPropertyFlags::Protected);
    VM_PROPERTY(B, SavedDataVersion, EPropertyFlags::Protected);
}

URPGSaveGame::URPGSaveGame(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
    , SavedDataVersion(CurrentDataVersion)
{
}

void URPGSaveGame::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    if (!Ar.IsLoading() || SavedDataVersion == CurrentDataVersion)
    {
        return;
    }
    if (SavedDataVersion < CurrentDataVersion)
    {
        ConvertInventoryItems();
    }
    // A version above 2 gets here too: it skips the conversion and is only stamped as 2.
    SavedDataVersion = CurrentDataVersion;
}

void URPGSaveGame::ConvertInventoryItems()
{
    for (const FPrimaryAssetId& ItemId : InventoryItems)
    {
        // Add sets the value of a key that is already there, so an id listed twice ends as one
        // entry with count 1, not 2.
        InventoryData.Add(ItemId, FRPGItemData(1, 1));
    }
    InventoryItems = TArray<FPrimaryAssetId>();
}
