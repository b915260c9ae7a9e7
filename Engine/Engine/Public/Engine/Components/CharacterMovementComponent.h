#pragma once

#include "Engine/Components/PawnMovementComponent.h"

class ACharacter;

/** The movement modes the runtime simulates. */
enum EMovementMode : uint8
{
    MOVE_None,
    MOVE_Walking,
    MOVE_Falling,
};

/**
 * A character's movement, kept minimal and deterministic (there is no collision or floor detection):
 *  - Walking: each tick the pending movement input (clamped to length 1) times MaxWalkSpeed becomes the
 *    horizontal velocity, vertical velocity is 0, and the character moves by Velocity × DeltaTime.
 *  - Falling (after a jump): gravity (world gravity × GravityScale) changes the vertical velocity, the character
 *    moves by Velocity × DeltaTime, and it lands (walking again) when it comes back down to the height it left
 *    the ground at, as on a flat floor.
 */
class UCharacterMovementComponent : public UPawnMovementComponent
{
    DECLARE_CLASS(UCharacterMovementComponent, UPawnMovementComponent)

public:
    explicit UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Top speed on the ground, in cm/s. */
    float MaxWalkSpeed = 600.0f;
    /** Vertical speed a jump starts with, in cm/s. */
    float JumpZVelocity = 420.0f;
    /** Multiplier of the world's gravity. */
    float GravityScale = 1.0f;
    EMovementMode MovementMode = MOVE_Walking;

    ACharacter* GetCharacterOwner() const;
    void SetMovementMode(EMovementMode NewMovementMode);
    bool IsMovingOnGround() const { return MovementMode == MOVE_Walking; }
    bool IsFalling() const { return MovementMode == MOVE_Falling; }
    /** The world's gravity along Z times GravityScale. */
    float GetGravityZ() const;
    /** Starts a jump: vertical velocity JumpZVelocity, mode falling. False when not on the ground. */
    virtual bool DoJump();

    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    static void BindReflection(TClassBinder<UCharacterMovementComponent>& Binder);

private:
    void MoveUpdatedComponent(float DeltaTime);

    /** The height the character left the ground at; it lands when it comes back down to it. */
    float FloorZ = 0.0f;
};
