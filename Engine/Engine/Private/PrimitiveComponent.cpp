/*
 * Registers the primitive component class; construction is passed straight to the base class.
 */
#include "Engine/PrimitiveComponent.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(UPrimitiveComponent, "/Script/Engine")

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}
