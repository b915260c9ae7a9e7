/*
 * Registers the two data asset classes and builds a primary asset's id from its class and object
 * names.
 */
#include "Engine/Assets/DataAsset.h"

#include "CoreUObject/Class.h"
#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(UDataAsset, "/Script/Engine")
IMPLEMENT_CLASS(UPrimaryDataAsset, "/Script/Engine")

UDataAsset::UDataAsset(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UPrimaryDataAsset::UPrimaryDataAsset(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

FPrimaryAssetId UPrimaryDataAsset::GetPrimaryAssetId() const
{
    const UClass* NativeClass = GetClass();
    // Content classes are stepped over, so their assets share the nearest native ancestor's type
    // name.
    while (NativeClass && NativeClass->IsContentClass())
    {
        NativeClass = NativeClass->GetSuperClass();
    }
    return FPrimaryAssetId(FPrimaryAssetType(NativeClass ? NativeClass->GetFName() : FName()), GetFName());
}
