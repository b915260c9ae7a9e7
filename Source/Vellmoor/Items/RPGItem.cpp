/*
 * Gives item assets their identity and exposes their data to the editor and to Blueprints. The id
 * pairs ItemType, which a concrete class's constructor sets, with the asset's own name, and
 * GetIdentifierString builds its text from that id, so renaming an asset changes both.
 */
#include "Items/RPGItem.h"

#include "CoreUObject/Registration.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGItem, VELLMOOR_PACKAGE)

void URPGItem::BindReflection(TClassBinder<URPGItem>& B)
{
    // Content makes assets of the concrete item classes only.
    B.ClassFlags(EClassFlags::Abstract);
    constexpr EPropertyFlags Editable = EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadOnlyAccess;
    // Visible but not editable, since another type would change the item's id.
    VM_PROPERTY(B, ItemType, EPropertyFlags::VisibleAnywhere | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_PROPERTY(B, ItemName, Editable);
    VM_PROPERTY(B, ItemDescription, Editable);
    VM_PROPERTY(B, ItemIcon, Editable);
    VM_PROPERTY(B, Price, Editable);
    VM_PROPERTY(B, MaxCount, Editable);
    VM_PROPERTY(B, MaxLevel, Editable);
    VM_PROPERTY(B, GrantedAbility, Editable);
    VM_PROPERTY(B, AbilityLevel, Editable);
    VM_FUNCTION(B, IsConsumable, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, GetIdentifierString, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
}

URPGItem::URPGItem(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool URPGItem::IsConsumable() const
{
    // The default MaxCount of 1 is therefore not consumable.
    return MaxCount <= 0;
}

FString URPGItem::GetIdentifierString() const
{
    const FPrimaryAssetId Id = GetPrimaryAssetId();
    if (!Id.PrimaryAssetType.IsValid() || Id.PrimaryAssetName.IsNone())
    {
        return FString();
    }
    // A potion asset named Small gives "Potion:Small".
    return Id.PrimaryAssetType.ToString() + ":" + Id.PrimaryAssetName.ToString();
}

FPrimaryAssetId URPGItem::GetPrimaryAssetId() const
{
    return FPrimaryAssetId(ItemType, GetFName());
}
