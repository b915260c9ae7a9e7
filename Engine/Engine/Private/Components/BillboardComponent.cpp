/*
 * Registers the billboard component class, whose constructor only forwards to its base.
 */
#include "Engine/Components/BillboardComponent.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(UBillboardComponent, "/Script/Engine")

UBillboardComponent::UBillboardComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
