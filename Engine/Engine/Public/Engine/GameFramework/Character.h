#pragma once

#include "Engine/GameFramework/Pawn.h"

class UCapsuleComponent;
class UCharacterMovementComponent;
class USkeletalMeshComponent;

/**
 * A pawn that walks: a capsule as root component ("CollisionCylinder", radius 34, half height 88), a skeletal
 * mesh attached to it ("CharacterMesh0") and a character movement component ("CharMoveComp"); all three always
 * exist.
 */
class ACharacter : public APawn
{
    DECLARE_CLASS(ACharacter, APawn)

public:
    explicit ACharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    static const FName CapsuleComponentName;
    static const FName MeshComponentName;
    static const FName CharacterMovementComponentName;

    UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
    USkeletalMeshComponent* GetMesh() const { return Mesh; }
    UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
    UPawnMovementComponent* GetMovementComponent() const override;

    /** Asks for a jump; the movement component starts it on its next tick when the character is on the ground. */
    virtual void Jump();
    virtual void StopJumping();
    virtual bool CanJump() const;
    /** Called by the movement component each tick: starts the asked-for jump and consumes the request. */
    virtual void CheckJumpInput(float DeltaTime);
    bool IsJumpProvidingForce() const { return bPressedJump; }

    /** Scale of the animation's root-motion translation (1 by default). */
    void SetAnimRootMotionTranslationScale(float InAnimRootMotionTranslationScale = 1.0f);
    float GetAnimRootMotionTranslationScale() const { return AnimRootMotionTranslationScale; }

    /** Replication notify of bIsCrouched. */
    virtual void OnRep_IsCrouched() {}

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    static void BindReflection(TClassBinder<ACharacter>& Binder);

    /** True while a jump is asked for. */
    bool bPressedJump = false;
    bool bIsCrouched = false;

protected:
    UCapsuleComponent* CapsuleComponent = nullptr;
    USkeletalMeshComponent* Mesh = nullptr;
    UCharacterMovementComponent* CharacterMovement = nullptr;

    /** The movement mode as other machines see it. */
    uint8 ReplicatedMovementMode = 0;
    float AnimRootMotionTranslationScale = 1.0f;
};
