#pragma once

#include "Core/Text.h"
#include "CoreUObject/SubclassOf.h"
#include "Engine/Assets/AssetManager.h"
#include "Engine/Assets/DataAsset.h"
#include "Engine/GameFramework/Actor.h"
#include "Engine/World/EngineTypes.h"

class UTestNoteAsset;

/** One step of a recipe: a structure of plain values, an enumeration and a reference to another asset. */
struct FTestRecipeStep
{
    DECLARE_STRUCT(FTestRecipeStep)

    FName Action;
    float Minutes = 0.0f;
    ECollisionChannel Channel = ECC_WorldStatic;
    UTestNoteAsset* Note = nullptr;
    FVector Where;

    static void BindReflection(TStructBinder<FTestRecipeStep>& Binder);
};

/** Content's data asset with one editable field of each type the content files set, and two that are not editable. */
class UTestRecipeAsset : public UPrimaryDataAsset
{
    DECLARE_CLASS(UTestRecipeAsset, UPrimaryDataAsset)

public:
    int32 Servings = 1;
    float Weight = 0.5f;
    bool bVegetarian = false;
    FName Category;
    FString Note;
    FText Title;
    TSubclassOf<AActor> TableClass;
    TArray<FTestRecipeStep> Steps;
    UTestNoteAsset* Remark = nullptr;
    /** Shown to content, not set by it. */
    int32 Calories = 100;
    /** Not reflected as editable at all. */
    int32 CacheKey = 7;

    static void BindReflection(TClassBinder<UTestRecipeAsset>& Binder);
};

/** Another content data asset, of a class no recipe folder accepts. */
class UTestNoteAsset : public UPrimaryDataAsset
{
    DECLARE_CLASS(UTestNoteAsset, UPrimaryDataAsset)
};

/** Content's asset manager: counts its initial loadings and what the engine's own scan had found by its end. */
class UTestCountingAssetManager : public UAssetManager
{
    DECLARE_CLASS(UTestCountingAssetManager, UAssetManager)

public:
    void StartInitialLoading() override;
    int32 StartCalls = 0;
    int32 ScanEndCalls = 0;

protected:
    void PostInitialAssetScan() override { ++ScanEndCalls; }
};
