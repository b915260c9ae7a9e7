#pragma once

#include "Engine/Assets/AssetManager.h"

class URPGItem;

/**
 * The game's asset manager; the engine configuration must name it ([/Script/Engine.Engine]
 * AssetManagerClassName=/Script/Vellmoor.RPGAssetManager). It holds the item type names, sets up the ability
 * system's global data and the native input tags at start-up, and loads items for the inventory.
 */
class URPGAssetManager : public UAssetManager
{
    DECLARE_CLASS(URPGAssetManager, UAssetManager)

public:
    explicit URPGAssetManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The four item types; items take them as ItemType and content, the inventory and characters compare them. */
    static const FPrimaryAssetType PotionAssetType;
    static const FPrimaryAssetType SkillAssetType;
    static const FPrimaryAssetType TokenAssetType;
    static const FPrimaryAssetType WeaponAssetType;

    /** The engine's asset manager; stops the game when the configuration names another class. */
    static URPGAssetManager& GetInstanceChecked();

    /** The engine's scan, then the ability system's global data, then the native input tags. */
    void StartInitialLoading() override;

    /** Loads the item with that id, blocking; null for an unknown id, an unloadable asset or one that is no item. */
    URPGItem* LoadItemSync(const FPrimaryAssetId& PrimaryAssetId);
};
