#pragma once

#include "Core/Map.h"
#include "CoreUObject/PrimaryAssetId.h"
#include "RPGItemData.h"
#include "RPGItemSlot.h"

template <typename T>
class TStructBinder;

/**
 * The fields of a save game as an older (or newer) build of the game stored them, InventoryItems included: its
 * tagged properties are what such a build wrote into a slot.
 */
struct FStoredSaveGameData
{
    DECLARE_STRUCT(FStoredSaveGameData)

    TMap<FPrimaryAssetId, FRPGItemData> InventoryData;
    TMap<FRPGItemSlot, FPrimaryAssetId> SlottedItems;
    FString UserId;
    TArray<FPrimaryAssetId> InventoryItems;
    int32 SavedDataVersion = 1;

    static void BindReflection(TStructBinder<FStoredSaveGameData>& Binder);
};

/** Stored data of a build that kept no version field at all. */
struct FUnversionedSaveGameData
{
    DECLARE_STRUCT(FUnversionedSaveGameData)

    TMap<FPrimaryAssetId, FRPGItemData> InventoryData;
    TArray<FPrimaryAssetId> InventoryItems;

    static void BindReflection(TStructBinder<FUnversionedSaveGameData>& Binder);
};
