#pragma once

#include "Core/Vector.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"

class UMaterialInterface;
template <typename T>
class TClassBinder;

/**
 * A mesh asset as far as a headless runtime needs one: its material slots and the box its collision fills, centred
 * on the mesh's origin.
 */
class UStaticMesh : public UObject
{
    DECLARE_CLASS(UStaticMesh, UObject)

public:
    explicit UStaticMesh(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** One material per slot, by slot index; an entry may be null. */
    TArray<UMaterialInterface*> StaticMaterials;
    /** Half size of the collision box along the mesh's own axes, in centimetres, before scaling. */
    FVector CollisionBoxExtent = FVector(50.0f, 50.0f, 50.0f);

    static void BindReflection(TClassBinder<UStaticMesh>& Binder);
};
