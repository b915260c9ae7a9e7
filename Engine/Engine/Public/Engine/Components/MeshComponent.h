#pragma once

#include "Engine/Components/PrimitiveComponent.h"

/**
 * A primitive with material slots: OverrideMaterials replaces, slot by slot, the materials its mesh brings
 * (GetDefaultMaterial). The slot count is the larger of the two.
 */
class UMeshComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UMeshComponent, UPrimitiveComponent)

public:
    explicit UMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Per-slot replacements; a null entry leaves the mesh's own material. */
    TArray<UMaterialInterface*> OverrideMaterials;

    int32 GetNumMaterials() const override;
    /** The override of the slot when set, else the mesh's material. */
    UMaterialInterface* GetMaterial(int32 ElementIndex) const override;
    void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) override;

    static void BindReflection(TClassBinder<UMeshComponent>& Binder);

protected:
    /** The number of slots the mesh itself has. */
    virtual int32 GetNumDefaultMaterials() const { return 0; }
    /** The mesh's own material of a slot, or null. */
    virtual UMaterialInterface* GetDefaultMaterial(int32) const { return nullptr; }
};
