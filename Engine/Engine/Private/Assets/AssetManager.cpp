/*
 * Keeps an index from primary asset ids to soft paths, so assets can be found by type and name.
 * StartInitialLoading fills it from the game config, scanning the directories of each entry that
 * parses, and then calls PostInitialAssetScan. The lookups read only this index, so an asset that
 * no scan recorded has no path here. The engine must have made the manager before Get is used.
 */
#include "Engine/Assets/AssetManager.h"

#include "Core/Config.h"
#include "Core/Fatal.h"
#include "Core/KeyValueReader.h"
#include "CoreUObject/Casts.h"
#include "CoreUObject/Registration.h"
#include "Engine/Application/Engine.h"
#include "Engine/Assets/ContentAssetLoader.h"
#include "Engine/Assets/DataAsset.h"

IMPLEMENT_CLASS(UAssetManager, "/Script/Engine")

namespace
{
const FString AssetManagerSettingsSection("/Script/Engine.AssetManagerSettings");

/** The type an asset of Class reports: its class default's own when it is a primary data asset, else Fallback. */
FPrimaryAssetType ReportedType(UClass* Class, FPrimaryAssetType Fallback)
{
    // The class default answers for its assets, so the type is known without an object of the
    // asset itself.
    const UPrimaryDataAsset* Defaults = Cast<UPrimaryDataAsset>(Class->GetDefaultObject());
    return Defaults ? Defaults->GetPrimaryAssetId().PrimaryAssetType : Fallback;
}
} // namespace

void UAssetManager::BindReflection(TClassBinder<UAssetManager>& B)
{
    B.Config("Game");
}

UAssetManager::UAssetManager(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UAssetManager& UAssetManager::Get()
{
    if (!IsValid())
    {
        FFatalError::Raise("Cannot use the asset manager before the engine has made it: set "
                           "[/Script/Engine.Engine] AssetManagerClassName and start the engine first");
    }
    return *GEngine->AssetManager;
}

bool UAssetManager::IsValid()
{
    // The global IsValid needs its scope prefix here, since this method hides it.
    return GEngine && ::IsValid(GEngine->AssetManager);
}

void UAssetManager::StartInitialLoading()
{
    ScanPrimaryAssetTypesFromConfig();
    PostInitialAssetScan();
}

void UAssetManager::ScanPrimaryAssetTypesFromConfig()
{
    // A rescan starts from nothing, so entries added by separate ScanPathsForPrimaryAssets calls
    // are dropped too.
    AssetPaths.Empty();
    TArray<FString> Entries;
    GConfig->GetArray(AssetManagerSettingsSection, "PrimaryAssetTypesToScan", Entries, GGameIni);
    for (const FString& Entry : Entries)
    {
        FPrimaryAssetTypeInfo TypeInfo;
        if (!FPrimaryAssetTypeInfo::ParseConfigEntry(Entry, TypeInfo))
        {
            const FConfigFile* Config = GConfig->FindConfigFile(GGameIni);
            FKeyValueReader::ReportSkipped(
                Config ? Config->GetSourceName() : GGameIni,
                Config ? Config->FindValueLine(AssetManagerSettingsSection, "PrimaryAssetTypesToScan", Entry) : 0,
                "PrimaryAssetTypesToScan=" + Entry +
                    ": write it as (PrimaryAssetType=\"Type\",AssetBaseClass=/Script/Module.Class,"
                    "Directories=((Path=\"/Game/Folder\"))) with a registered class");
            // One bad entry does not keep the others from being scanned.
            continue;
        }
        ScanPathsForPrimaryAssets(TypeInfo);
    }
}

int32 UAssetManager::ScanPathsForPrimaryAssets(const FPrimaryAssetTypeInfo& TypeInfo)
{
    int32 Recorded = 0;
    for (const FString& Directory : TypeInfo.Directories)
    {
        for (const FString& PackageName : FContentAssetLoader::FindAssetPackages(Directory))
        {
            UClass* AssetClass = FContentAssetLoader::ReadAssetClass(PackageName);
            // An Item scan with a broad base class skips a subclass whose default reports Weapon.
            // A class that is not a primary data asset gets the scanned type as its fallback and
            // passes that test. Without a base class nothing is recorded.
            if (!AssetClass || !TypeInfo.AssetBaseClass || !AssetClass->IsChildOf(TypeInfo.AssetBaseClass) ||
                !(ReportedType(AssetClass, TypeInfo.PrimaryAssetType) == TypeInfo.PrimaryAssetType))
            {
                continue;
            }
            const FSoftObjectPath AssetPath(PackageName);
            const FPrimaryAssetId Id(TypeInfo.PrimaryAssetType, FName(AssetPath.GetAssetName()));
            // The first path found for an id stays: if two packages both give type Item and name
            // Sword, the second is neither stored nor counted in the result.
            if (!AssetPaths.Contains(Id))
            {
                AssetPaths.Add(Id, AssetPath);
                ++Recorded;
            }
        }
    }
    return Recorded;
}

FSoftObjectPath UAssetManager::GetPrimaryAssetPath(const FPrimaryAssetId& PrimaryAssetId) const
{
    if (!PrimaryAssetId.IsValid())
    {
        return FSoftObjectPath();
    }
    const FSoftObjectPath* Found = AssetPaths.Find(PrimaryAssetId);
    return Found ? *Found : FSoftObjectPath();
}

bool UAssetManager::GetPrimaryAssetIdList(FPrimaryAssetType PrimaryAssetType,
                                          TArray<FPrimaryAssetId>& PrimaryAssetIdList) const
{
    bool bAny = false;
    for (const auto& Pair : AssetPaths)
    {
        if (Pair.Key.PrimaryAssetType == PrimaryAssetType)
        {
            // Ids are appended to what the caller's list already holds, and the result tells only
            // whether this call added some.
            PrimaryAssetIdList.Add(Pair.Key);
            bAny = true;
        }
    }
    return bAny;
}

UObject* UAssetManager::GetPrimaryAssetObject(const FPrimaryAssetId& PrimaryAssetId) const
{
    return GetPrimaryAssetPath(PrimaryAssetId).ResolveObject();
}
