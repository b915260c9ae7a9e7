/*
 * Passes movement input to the pawn that owns the component; the pending vector lives on the pawn
 * and none is stored here. With any other owner, adding input does nothing and both reads return
 * zero.
 */
#include "Engine/Components/PawnMovementComponent.h"

#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/Pawn.h"

IMPLEMENT_CLASS(UPawnMovementComponent, "/Script/Engine")

UPawnMovementComponent::UPawnMovementComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

APawn* UPawnMovementComponent::GetPawnOwner() const
{
    return Cast<APawn>(GetOwner());
}

void UPawnMovementComponent::AddInputVector(FVector WorldVector, bool bForce)
{
    if (APawn* PawnOwner = GetPawnOwner())
    {
        PawnOwner->Internal_AddMovementInput(WorldVector, bForce);
    }
}

FVector UPawnMovementComponent::GetPendingInputVector() const
{
    const APawn* PawnOwner = GetPawnOwner();
    return PawnOwner ? PawnOwner->GetPendingMovementInputVector() : FVector::ZeroVector;
}

// Needs a mutable pawn, unlike GetPendingInputVector, which reads through a const one.
FVector UPawnMovementComponent::ConsumeInputVector()
{
    APawn* PawnOwner = GetPawnOwner();
    return PawnOwner ? PawnOwner->ConsumeMovementInputVector() : FVector::ZeroVector;
}
