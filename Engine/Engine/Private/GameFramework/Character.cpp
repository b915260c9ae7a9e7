/*
 * Builds a pawn from a capsule, a movement component and a skeletal mesh, and turns jump input
 * into movement. Jump only records a request; CheckJumpInput later acts on it and clears it.
 * Crouch state, movement mode and root motion scale are replicated to simulated proxies.
 */
#include "Engine/GameFramework/Character.h"

#include "CoreUObject/Registration.h"
#include "CoreUObject/Replication.h"
#include "Engine/Components/CapsuleComponent.h"
#include "Engine/Components/CharacterMovementComponent.h"
#include "Engine/Components/SkeletalMeshComponent.h"

IMPLEMENT_CLASS(ACharacter, "/Script/Engine")

const FName ACharacter::CapsuleComponentName("CollisionCylinder");
// These names identify the default subobjects, so changing one breaks code that looks a subobject
// up by name.
const FName ACharacter::MeshComponentName("CharacterMesh0");
const FName ACharacter::CharacterMovementComponentName("CharMoveComp");

void ACharacter::BindReflection(TClassBinder<ACharacter>& B)
{
    VM_PROPERTY(B, CapsuleComponent, EPropertyFlags::VisibleAnywhere | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_PROPERTY(B, Mesh, EPropertyFlags::VisibleAnywhere | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_PROPERTY(B, CharacterMovement, EPropertyFlags::VisibleAnywhere | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_PROPERTY(B, bPressedJump, EPropertyFlags::BlueprintReadOnlyAccess);
    // The handler string must match the function bound below.
    VM_PROPERTY(B, bIsCrouched, EPropertyFlags::ReplicatedUsing | EPropertyFlags::BlueprintReadOnlyAccess)
        .SetRepNotify("OnRep_IsCrouched");
    VM_PROPERTY(B, ReplicatedMovementMode, EPropertyFlags::Replicated);
    VM_PROPERTY(B, AnimRootMotionTranslationScale, EPropertyFlags::Replicated);
    VM_FUNCTION(B, OnRep_IsCrouched, EFunctionFlags::None);
    VM_FUNCTION(B, Jump, EFunctionFlags::BlueprintCallable);
    VM_FUNCTION(B, StopJumping, EFunctionFlags::BlueprintCallable);
    VM_FUNCTION(B, GetCharacterMovement, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
}

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
    // The arguments are radius and half height, so the default capsule is 68 wide and 176 tall.
    CapsuleComponent->InitCapsuleSize(34.0f, 88.0f);
    // The capsule is the root, so moving the actor moves the capsule and, through the attachment
    // below, the mesh.
    RootComponent = CapsuleComponent;

    CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);
    // Movement acts on the capsule, which therefore has to be created first.
    CharacterMovement->SetUpdatedComponent(CapsuleComponent);

    Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(MeshComponentName);
    Mesh->SetupAttachment(CapsuleComponent);
}

UPawnMovementComponent* ACharacter::GetMovementComponent() const
{
    return CharacterMovement;
}

void ACharacter::Jump()
{
    bPressedJump = true;
}

void ACharacter::StopJumping()
{
    bPressedJump = false;
}

bool ACharacter::CanJump() const
{
    // Also false without a movement component, which is what lets CheckJumpInput use the pointer
    // unchecked.
    return CharacterMovement && CharacterMovement->IsMovingOnGround();
}

void ACharacter::CheckJumpInput(float)
{
    // A press made in the air is not saved for the landing, because the request is cleared below
    // whether or not the jump took place.
    if (bPressedJump && CanJump())
    {
        CharacterMovement->DoJump();
    }
    bPressedJump = false;
}

void ACharacter::SetAnimRootMotionTranslationScale(float InAnimRootMotionTranslationScale)
{
    AnimRootMotionTranslationScale = InAnimRootMotionTranslationScale;
}

void ACharacter::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    // This condition limits the three properties to simulated proxies; the client that controls
    // the character does not receive them.
    const FDoRepLifetimeParams SimulatedOnly{ELifetimeCondition::COND_SimulatedOnly};
    DOREPLIFETIME_WITH_PARAMS(ACharacter, ReplicatedMovementMode, SimulatedOnly);
    DOREPLIFETIME_WITH_PARAMS(ACharacter, bIsCrouched, SimulatedOnly);
    DOREPLIFETIME_WITH_PARAMS(ACharacter, AnimRootMotionTranslationScale, SimulatedOnly);
}
