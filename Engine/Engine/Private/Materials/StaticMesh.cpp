/*
 * Registers the static mesh class and exposes its material list and collision box extent for
 * editing; it adds no other behaviour here.
 */
#include "Engine/Materials/StaticMesh.h"

#include "CoreUObject/Registration.h"
#include "Engine/Materials/MaterialInterface.h"

IMPLEMENT_CLASS(UStaticMesh, "/Script/Engine")

void UStaticMesh::BindReflection(TClassBinder<UStaticMesh>& B)
{
    VM_PROPERTY(B, StaticMaterials, EPropertyFlags::EditAnywhere);
    VM_PROPERTY(B, CollisionBoxExtent, EPropertyFlags::EditAnywhere);
}

UStaticMesh::UStaticMesh(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
