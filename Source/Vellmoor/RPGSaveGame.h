#pragma once

#include "Core/Map.h"
#include "CoreUObject/PrimaryAssetId.h"
#include "Engine/SaveGame/SaveGame.h"
#include "RPGItemData.h"
#include "RPGItemSlot.h"

template <typename T>
class TClassBinder;

/**
 * The stored inventory: one object per save slot. The game instance creates, loads and writes it; the player
 * controller fills its maps before a write and reads them after a load.
 *
 * Data version 2 (current) keeps each owned item's count and level in InventoryData; older data kept ids only, in
 * InventoryItems, and is converted while it loads (Serialize). Every constructed or loaded object holds version 2.
 */
class URPGSaveGame : public USaveGame
{
    DECLARE_CLASS(URPGSaveGame, USaveGame)

public:
    explicit URPGSaveGame(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The owned items: each item asset's id with its count and level. */
    TMap<FPrimaryAssetId, FRPGItemData> InventoryData;

    /** Every item slot with the id of the item in it; an invalid id stands for an empty slot. */
    TMap<FRPGItemSlot, FPrimaryAssetId> SlottedItems;

    /** An identifier for content; native code neither reads nor writes it. */
    FString UserId;

    /**
     * Runs the engine's serialisation, then, when loading data older than version 2, moves InventoryItems into
     * InventoryData (count 1, level 1 each). Any loaded version ends as 2; saving changes nothing.
     */
    void Serialize(FArchive& Ar) override;

    static void BindReflection(TClassBinder<URPGSaveGame>& Binder);

protected:
    /** The owned items of data below version 2, ids only. Deprecated: read from old data, never written. */
    TArray<FPrimaryAssetId> InventoryItems;

    /** The data version this object holds. */
    int32 SavedDataVersion;

private:
    void ConvertInventoryItems();
};
