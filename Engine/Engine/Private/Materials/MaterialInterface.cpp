/*
 * Gives the base answer for scalar lookups: nothing is found and the output stays untouched,
 * unless a subclass overrides it.
 */
#include "Engine/Materials/MaterialInterface.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(UMaterialInterface, "/Script/Engine")

void UMaterialInterface::BindReflection(TClassBinder<UMaterialInterface>&) {}

UMaterialInterface::UMaterialInterface(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UMaterialInterface::GetScalarParameterValue(FName, float&) const
{
    return false;
}
