/*
 * Makes the concrete potion class; its constructor sets the item type and keeps the other base
 * defaults.
 */
#include "Items/RPGPotionItem.h"

#include "CoreUObject/Registration.h"
#include "RPGAssetManager.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGPotionItem, VELLMOOR_PACKAGE)

URPGPotionItem::URPGPotionItem(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    ItemType = URPGAssetManager::PotionAssetType;
}
