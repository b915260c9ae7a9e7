#pragma once

#include "Core/Map.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"
#include "CoreUObject/PrimaryAssetId.h"
#include "Engine/Assets/PrimaryAssetTypeInfo.h"
#include "Engine/Assets/SoftObjectPath.h"

template <typename T>
class TClassBinder;

/**
 * Knows where the primary assets lie: at start-up it scans the content folders that the game configuration lists
 * ([/Script/Engine.AssetManagerSettings] +PrimaryAssetTypesToScan=(...), see FPrimaryAssetTypeInfo) and records
 * each asset's path under its primary asset id (type, asset name). The engine makes one, of the class its
 * configuration names (AssetManagerClassName), and owns it for its life. Game thread only.
 */
class UAssetManager : public UObject
{
    DECLARE_CLASS(UAssetManager, UObject)

public:
    explicit UAssetManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The engine's asset manager; stops the program when there is none (check IsValid first where that can be). */
    static UAssetManager& Get();
    /** True when the engine exists and has made its asset manager. */
    static bool IsValid();

    /**
     * The engine calls it once, right after making the manager: scans the configured primary asset types. An
     * override calls Super first.
     */
    virtual void StartInitialLoading();

    /** The recorded path of the asset with that id; an empty path for an id that is invalid or not recorded. */
    FSoftObjectPath GetPrimaryAssetPath(const FPrimaryAssetId& PrimaryAssetId) const;
    /** Appends the ids recorded under the type, in scan order; false when there are none. */
    bool GetPrimaryAssetIdList(FPrimaryAssetType PrimaryAssetType, TArray<FPrimaryAssetId>& PrimaryAssetIdList) const;
    /** The asset with that id when it is loaded; never loads. */
    UObject* GetPrimaryAssetObject(const FPrimaryAssetId& PrimaryAssetId) const;
    template <typename T>
    T* GetPrimaryAssetObject(const FPrimaryAssetId& PrimaryAssetId) const
    {
        return Cast<T>(GetPrimaryAssetObject(PrimaryAssetId));
    }

    /**
     * Records the assets under the info's folders: each file whose class is the base class (or a subclass) and
     * whose class reports the info's type as its primary asset type. Returns how many were recorded.
     */
    int32 ScanPathsForPrimaryAssets(const FPrimaryAssetTypeInfo& TypeInfo);

    static void BindReflection(TClassBinder<UAssetManager>& Binder);

protected:
    /** Called at the end of the initial scan, before StartInitialLoading of a subclass goes on. */
    virtual void PostInitialAssetScan() {}

private:
    void ScanPrimaryAssetTypesFromConfig();

    TMap<FPrimaryAssetId, FSoftObjectPath> AssetPaths;
};
