#pragma once

#include "Engine/Components/MeshComponent.h"

class UStaticMesh;

/**
 * A primitive showing a static mesh: its material slots are the mesh's, its collision the mesh's box placed,
 * turned and scaled as the component is. Without a mesh it has no slots and no collision.
 */
class UStaticMeshComponent : public UMeshComponent
{
    DECLARE_CLASS(UStaticMeshComponent, UMeshComponent)

public:
    explicit UStaticMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Sets the mesh; true when it changed. Overrides already set stay. */
    bool SetStaticMesh(UStaticMesh* NewMesh);
    UStaticMesh* GetStaticMesh() const { return StaticMesh; }

    bool GetCollisionBounds(FVector& OutCenter, FVector& OutHalfExtent) const override;

    static void BindReflection(TClassBinder<UStaticMeshComponent>& Binder);

protected:
    int32 GetNumDefaultMaterials() const override;
    UMaterialInterface* GetDefaultMaterial(int32 ElementIndex) const override;

private:
    UStaticMesh* StaticMesh = nullptr;
};
