#pragma once

#include "Engine/Components/MovementComponent.h"

class APawn;

/** Movement of a pawn: it consumes the pawn's accumulated movement input. */
class UPawnMovementComponent : public UMovementComponent
{
    DECLARE_CLASS(UPawnMovementComponent, UMovementComponent)

public:
    explicit UPawnMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The pawn that owns this component, or null. */
    APawn* GetPawnOwner() const;

    /** Adds to the owning pawn's pending movement input (APawn::AddMovementInput calls this). */
    virtual void AddInputVector(FVector WorldVector, bool bForce = false);
    FVector GetPendingInputVector() const;
    /** Returns the pawn's pending movement input and resets it. */
    FVector ConsumeInputVector();
};
