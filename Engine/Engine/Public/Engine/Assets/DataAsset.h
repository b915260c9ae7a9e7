#pragma once

#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"
#include "CoreUObject/PrimaryAssetId.h"

/** A content object that only holds data; content makes its instances. */
class UDataAsset : public UObject
{
    DECLARE_CLASS(UDataAsset, UObject)

public:
    explicit UDataAsset(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** A data asset the asset manager finds by its primary asset id. */
class UPrimaryDataAsset : public UDataAsset
{
    DECLARE_CLASS(UPrimaryDataAsset, UDataAsset)

public:
    explicit UPrimaryDataAsset(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** By default the type is the asset's native class name and the name is the asset's own name. */
    virtual FPrimaryAssetId GetPrimaryAssetId() const;
};
