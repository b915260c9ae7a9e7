/*
 * Supplies movement components with gravity, taken from the world or -980 without one, and with
 * the scene component they move.
 */
#include "Engine/Components/MovementComponent.h"

#include "CoreUObject/Registration.h"
#include "Engine/Components/SceneComponent.h"
#include "Engine/GameFramework/Actor.h"
#include "Engine/World/World.h"

IMPLEMENT_CLASS(UMovementComponent, "/Script/Engine")

void UMovementComponent::BindReflection(TClassBinder<UMovementComponent>& B)
{
    VM_PROPERTY(B, UpdatedComponent, EPropertyFlags::Transient);
}

UMovementComponent::UMovementComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

float UMovementComponent::GetGravityZ() const
{
    const UWorld* World = GetWorld();
    return World ? World->GetGravityZ() : -980.0f;
}

void UMovementComponent::OnRegister()
{
    Super::OnRegister();
    // Filled in only when unset, so a component chosen earlier survives registration, and a
    // missing root is looked up again next time.
    if (!UpdatedComponent && GetOwner())
    {
        UpdatedComponent = GetOwner()->GetRootComponent();
    }
}
