/*
 * Registers the shape component class and passes construction straight to its parent.
 */
#include "Engine/Components/ShapeComponent.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(UShapeComponent, "/Script/Engine")

UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
