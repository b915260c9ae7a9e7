/*
 * Resolves a mesh's material per slot, where a non-null override wins over the default material.
 * The override array grows only as far as the highest slot that has been set.
 */
#include "Engine/Components/MeshComponent.h"

#include "CoreUObject/Registration.h"
#include "Engine/Materials/MaterialInterface.h"

IMPLEMENT_CLASS(UMeshComponent, "/Script/Engine")

void UMeshComponent::BindReflection(TClassBinder<UMeshComponent>& B)
{
    VM_PROPERTY(B, OverrideMaterials, EPropertyFlags::EditAnywhere);
}

UMeshComponent::UMeshComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

int32 UMeshComponent::GetNumMaterials() const
{
    return FMath::Max(GetNumDefaultMaterials(), OverrideMaterials.Num());
}

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const
{
    if (OverrideMaterials.IsValidIndex(ElementIndex) && OverrideMaterials[ElementIndex])
    {
        return OverrideMaterials[ElementIndex];
    }
    return GetDefaultMaterial(ElementIndex);
}

void UMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
    if (ElementIndex < 0 || ElementIndex >= GetNumMaterials())
    {
        return;
    }
    // Setting slot 2 on an empty array grows it to three entries; GetMaterial uses the default for
    // those that are null.
    if (OverrideMaterials.Num() <= ElementIndex)
    {
        OverrideMaterials.SetNum(ElementIndex + 1);
    }
    // Storing null is allowed and returns the slot to its default material.
    OverrideMaterials[ElementIndex] = Material;
}
