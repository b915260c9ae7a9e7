#pragma once

#include "Core/Vector.h"
#include "Engine/Components/ActorComponent.h"

class USceneComponent;

/** A component that moves another component (by default its owner's root) with a velocity. */
class UMovementComponent : public UActorComponent
{
    DECLARE_CLASS(UMovementComponent, UActorComponent)

public:
    explicit UMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Current velocity in cm/s, world space. */
    FVector Velocity;

    /** The component that is moved; the owner's root component unless set. */
    USceneComponent* GetUpdatedComponent() const { return UpdatedComponent; }
    void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) { UpdatedComponent = NewUpdatedComponent; }
    /** The world's gravity along Z (cm/s²), or -980 outside a world. */
    float GetGravityZ() const;

    void StopMovementImmediately() { Velocity = FVector::ZeroVector; }

    static void BindReflection(TClassBinder<UMovementComponent>& Binder);

protected:
    void OnRegister() override;

    USceneComponent* UpdatedComponent = nullptr;
};
