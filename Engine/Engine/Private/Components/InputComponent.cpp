/*
 * Registers the input component class, whose constructor only forwards to its base.
 */
#include "Engine/Components/InputComponent.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(UInputComponent, "/Script/Engine")

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
