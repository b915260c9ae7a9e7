/*
 * Makes the concrete token class; besides the type, its constructor replaces the base MaxCount of
 * 1 with 0.
 */
#include "Items/RPGTokenItem.h"

#include "CoreUObject/Registration.h"
#include "RPGAssetManager.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGTokenItem, VELLMOOR_PACKAGE)

URPGTokenItem::URPGTokenItem(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    ItemType = URPGAssetManager::TokenAssetType;
    MaxCount = 0;
}
