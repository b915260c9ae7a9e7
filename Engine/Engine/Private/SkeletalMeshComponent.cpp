/*
 * Registers the skeletal mesh component class and leaves its construction to the base class.
 */
#include "Engine/SkeletalMeshComponent.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(USkeletalMeshComponent, "/Script/Engine")

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}
