/*
 * Holds the mesh a component shows and answers questions from that mesh's data. Collision bounds
 * combine the mesh's box with the component's transform, and the material queries read the mesh's
 * own slots. Without a valid mesh there are no bounds, no materials and a count of zero.
 */
#include "Engine/Components/StaticMeshComponent.h"

#include "CoreUObject/Registration.h"
#include "Engine/Collision/CollisionShape.h"
#include "Engine/Materials/MaterialInterface.h"
#include "Engine/Materials/StaticMesh.h"

IMPLEMENT_CLASS(UStaticMeshComponent, "/Script/Engine")

void UStaticMeshComponent::BindReflection(TClassBinder<UStaticMeshComponent>& B)
{
    VM_PROPERTY(B, StaticMesh, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_FUNCTION(B, SetStaticMesh, EFunctionFlags::BlueprintCallable, "NewMesh");
}

UStaticMeshComponent::UStaticMeshComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
    // False means nothing changed, which includes setting null over null.
    if (NewMesh == StaticMesh)
    {
        return false;
    }
    StaticMesh = NewMesh;
    return true;
}

bool UStaticMeshComponent::GetCollisionBounds(FVector& OutCenter, FVector& OutHalfExtent) const
{
    if (!IsValid(StaticMesh))
    {
        return false;
    }
    const FVector Scale = GetComponentScale();
    const FVector& Extent = StaticMesh->CollisionBoxExtent;
    // A mirrored component has a negative scale, and a half extent must not be negative: an extent
    // of 50 at scale -2 becomes 100.
    const FVector Scaled(FMath::Abs(Extent.X * Scale.X), FMath::Abs(Extent.Y * Scale.Y),
                         FMath::Abs(Extent.Z * Scale.Z));
    OutCenter = GetComponentLocation();
    // The scaled box is turned by the component's rotation, and the extent returned is that of the
    // world-aligned box around it.
    OutHalfExtent = FCollisionShape::MakeBox(Scaled).GetWorldBoundsExtent(GetComponentRotation());
    return true;
}

int32 UStaticMeshComponent::GetNumDefaultMaterials() const
{
    return IsValid(StaticMesh) ? StaticMesh->StaticMaterials.Num() : 0;
}

UMaterialInterface* UStaticMeshComponent::GetDefaultMaterial(int32 ElementIndex) const
{
    return IsValid(StaticMesh) && StaticMesh->StaticMaterials.IsValidIndex(ElementIndex)
               ? StaticMesh->StaticMaterials[ElementIndex]
               : nullptr;
}
