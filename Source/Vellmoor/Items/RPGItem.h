#pragma once

#include "Abilities/RPGGameplayAbility.h"
#include "Core/Text.h"
#include "CoreUObject/SubclassOf.h"
#include "Engine/Assets/DataAsset.h"
#include "Engine/Slate/SlateBrush.h"

/**
 * The base of every item: content makes potion, skill, token and weapon assets from the four concrete classes,
 * each of which fixes ItemType. An item is identified by its type and its asset's own name. The game only reads
 * these fields; content sets them.
 */
class URPGItem : public UPrimaryDataAsset
{
    DECLARE_CLASS(URPGItem, UPrimaryDataAsset)

public:
    explicit URPGItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The first half of the item's id and the slot type it goes into; set by each concrete class. */
    FPrimaryAssetType ItemType;
    FText ItemName;
    FText ItemDescription;
    FSlateBrush ItemIcon;
    int32 Price = 0;
    /** Most items of this kind the inventory holds; 0 or less is no limit and makes the item consumable. */
    int32 MaxCount = 1;
    /** Highest level the inventory records; 0 or less is no limit. */
    int32 MaxLevel = 1;
    /** Granted to the possessing character while the item is slotted; none grants nothing. */
    TSubclassOf<URPGGameplayAbility> GrantedAbility;
    /** The level a weapon grants its ability at; other items grant at the character's level. */
    int32 AbilityLevel = 1;

    /** True when MaxCount is 0 or less. */
    bool IsConsumable() const;
    /** "Type:Name" of GetPrimaryAssetId, or empty when the type or the name is none. */
    FString GetIdentifierString() const;

    /** (ItemType, the asset's own name). */
    FPrimaryAssetId GetPrimaryAssetId() const override;

    static void BindReflection(TClassBinder<URPGItem>& Binder);
};
