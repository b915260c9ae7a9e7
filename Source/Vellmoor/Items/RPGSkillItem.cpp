/*
 * Makes the concrete skill class, which differs from the base item in the type its constructor
 * sets.
 */
#include "Items/RPGSkillItem.h"

#include "CoreUObject/Registration.h"
#include "RPGAssetManager.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGSkillItem, VELLMOOR_PACKAGE)

URPGSkillItem::URPGSkillItem(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    ItemType = URPGAssetManager::SkillAssetType;
}
