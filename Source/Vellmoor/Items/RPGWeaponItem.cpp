/*
 * Makes the concrete weapon class: its constructor sets the item type, and its reflection adds the
 * weapon's actor class to the fields of the base item.
 */
#include "Items/RPGWeaponItem.h"

#include "CoreUObject/Registration.h"
#include "RPGAssetManager.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGWeaponItem, VELLMOOR_PACKAGE)

URPGWeaponItem::URPGWeaponItem(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    ItemType = URPGAssetManager::WeaponAssetType;
}

void URPGWeaponItem::BindReflection(TClassBinder<URPGWeaponItem>& B)
{
    VM_PROPERTY(B, WeaponActor, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadOnlyAccess);
}
