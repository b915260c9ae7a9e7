#pragma once

#include "Core/Array.h"
#include "CoreUObject/PrimaryAssetId.h"

class UClass;

/**
 * One entry of the asset manager's PrimaryAssetTypesToScan setting: which content folders hold the assets of a
 * primary asset type and which class they must be of.
 */
struct FPrimaryAssetTypeInfo
{
    FPrimaryAssetType PrimaryAssetType;
    /** Assets of other classes in the folders are not of this type. */
    UClass* AssetBaseClass = nullptr;
    bool bHasBlueprintClasses = false;
    bool bIsEditorOnly = false;
    /** Content folders ("/Game/Items/Potions"), searched with their subfolders. */
    TArray<FString> Directories;

    /**
     * Reads a configuration entry written as
     * (PrimaryAssetType="Potion",AssetBaseClass=/Script/Game.PotionItem,Directories=((Path="/Game/Items/Potions"))).
     * False when the text does not have that shape, names no type, or names an unknown base class; folders that
     * are not safe content paths are left out. Without AssetBaseClass, any object class is accepted.
     */
    static bool ParseConfigEntry(const FString& Text, FPrimaryAssetTypeInfo& OutInfo);
};
