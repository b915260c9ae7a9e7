/*
 * Registers the probe class and builds its mesh as a default subobject, which then becomes the
 * root and is exposed to reflection.
 */
#include "CollisionTestActors.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(AMeshProbe, "/Script/EngineTests")

void AMeshProbe::BindReflection(TClassBinder<AMeshProbe>& B)
{
    VM_PROPERTY(B, Mesh, EPropertyFlags::Instanced);
}

AMeshProbe::AMeshProbe(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    Mesh = CreateDefaultSubobject<UStaticMeshComponent>("Mesh");
    SetRootComponent(Mesh);
}
