/*
 * Prepares game-wide data at start-up and loads items by id. StartInitialLoading lets the engine's
 * asset manager go first and then sets up abilities and input tags, while LoadItemSync turns an id
 * into an asset path and loads what is there.
 */
#include "RPGAssetManager.h"

#include "Characters/RPGNativeInputTags.h"
#include "Core/Fatal.h"
#include "CoreUObject/Casts.h"
#include "CoreUObject/Registration.h"
#include "Engine/Application/Engine.h"
#include "GameplayAbilities/AbilitySystemGlobals.h"
#include "Items/RPGItem.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGAssetManager, VELLMOOR_PACKAGE)

const FPrimaryAssetType URPGAssetManager::PotionAssetType = FName("Potion");
const FPrimaryAssetType URPGAssetManager::SkillAssetType = FName("Skill");
const FPrimaryAssetType URPGAssetManager::TokenAssetType = FName("Token");
const FPrimaryAssetType URPGAssetManager::WeaponAssetType = FName("Weapon");

URPGAssetManager::URPGAssetManager(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

URPGAssetManager& URPGAssetManager::GetInstanceChecked()
{
    URPGAssetManager* This = GEngine ? Cast<URPGAssetManager>(GEngine->AssetManager) : nullptr;
    if (!This)
    {
        // The dereference below relies on this call not returning.
        FFatalError::Raise("Invalid AssetManager in DefaultEngine.ini, must be RPGAssetManager!");
    }
    return *This;
}

void URPGAssetManager::StartInitialLoading()
{
    Super::StartInitialLoading();
    UAbilitySystemGlobals::Get().InitGlobalData();
    FRPGNativeInputTags::InitializeNativeInputTags();
}

URPGItem* URPGAssetManager::LoadItemSync(const FPrimaryAssetId& PrimaryAssetId)
{
    const FSoftObjectPath ItemPath = GetPrimaryAssetPath(PrimaryAssetId);
    // Blocks the calling thread while the asset is read, so a large item that is not yet in memory
    // can cause a hitch.
    return Cast<URPGItem>(ItemPath.TryLoad());
}
