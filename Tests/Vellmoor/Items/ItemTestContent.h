#pragma once

#include "Engine/Assets/DataAsset.h"
#include "Items/RPGItem.h"
#include "RPGAssetManager.h"

/** Content's subclass of the item base that, like the base itself, sets no item type. */
class UTestUntypedItem : public URPGItem
{
    DECLARE_CLASS(UTestUntypedItem, URPGItem)
};

/** A data asset of content that is not an item. */
class UTestLoreAsset : public UPrimaryDataAsset
{
    DECLARE_CLASS(UTestLoreAsset, UPrimaryDataAsset)
};

/**
 * Content's asset manager for start-up tests: records what stood when the engine's own scan had ended and how often
 * the engine started it. The counters are per process.
 */
class UTestStartupAssetManager : public URPGAssetManager
{
    DECLARE_CLASS(UTestStartupAssetManager, URPGAssetManager)

public:
    void StartInitialLoading() override;

    static int32 StartCalls;
    static bool bGlobalsReadyAtScanEnd;
    static bool bInputTagsReadyAtScanEnd;

protected:
    void PostInitialAssetScan() override;
};
