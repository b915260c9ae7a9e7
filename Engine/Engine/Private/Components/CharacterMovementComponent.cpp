/*
 * Moves a character each tick from its pending input. Jump input is checked first, then the input
 * vector is consumed, turned into a velocity according to the movement mode and applied to the
 * updated component. No floor is searched for: FloorZ holds the height at which falling began, and
 * the fall ends on coming back down to it.
 */
#include "Engine/Components/CharacterMovementComponent.h"

#include "CoreUObject/Registration.h"
#include "Engine/Components/SceneComponent.h"
#include "Engine/GameFramework/Character.h"

IMPLEMENT_CLASS(UCharacterMovementComponent, "/Script/Engine")

void UCharacterMovementComponent::BindReflection(TClassBinder<UCharacterMovementComponent>& B)
{
    VM_PROPERTY(B, MaxWalkSpeed, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_PROPERTY(B, JumpZVelocity, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_PROPERTY(B, GravityScale, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
}

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PrimaryComponentTick.bCanEverTick = true;
}

ACharacter* UCharacterMovementComponent::GetCharacterOwner() const
{
    return Cast<ACharacter>(GetOwner());
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode)
{
    // FloorZ is taken only on the change into falling, so asking for falling again in mid-air
    // keeps the first height.
    if (NewMovementMode == MOVE_Falling && MovementMode != MOVE_Falling && UpdatedComponent)
    {
        FloorZ = UpdatedComponent->GetComponentLocation().Z;
    }
    MovementMode = NewMovementMode;
}

float UCharacterMovementComponent::GetGravityZ() const
{
    return Super::GetGravityZ() * GravityScale;
}

bool UCharacterMovementComponent::DoJump()
{
    if (!IsMovingOnGround())
    {
        return false;
    }
    SetMovementMode(MOVE_Falling);
    // Max keeps an upward speed that already exceeds the jump speed and replaces a lower or
    // downward one.
    Velocity.Z = FMath::Max(Velocity.Z, JumpZVelocity);
    return true;
}

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                                FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    if (ACharacter* Character = GetCharacterOwner())
    {
        // Runs before the mode switch, so a jump started here is already moved as falling in this
        // tick.
        Character->CheckJumpInput(DeltaTime);
    }
    // Consumed ahead of the switch, so MOVE_None uses up input as well.
    const FVector Input = ConsumeInputVector();
    // Only input longer than 1 is shortened: (1, 1, 0) becomes about (0.71, 0.71, 0), so diagonals
    // are no faster, while (0.5, 0, 0) still gives half speed.
    const FVector Direction = Input.SizeSquared() > 1.0f ? Input.GetSafeNormal() : Input;
    switch (MovementMode)
    {
    case MOVE_None:
        return;
    case MOVE_Walking:
        Velocity = FVector(Direction.X * MaxWalkSpeed, Direction.Y * MaxWalkSpeed, 0.0f);
        break;
    case MOVE_Falling:
        // Gravity is added before the position step: 420 upwards with gravity -980 and a 0.1 s
        // tick becomes 322, which raises the character 32.2 units.
        Velocity =
            FVector(Direction.X * MaxWalkSpeed, Direction.Y * MaxWalkSpeed, Velocity.Z + GetGravityZ() * DeltaTime);
        break;
    }
    MoveUpdatedComponent(DeltaTime);
}

void UCharacterMovementComponent::MoveUpdatedComponent(float DeltaTime)
{
    if (!UpdatedComponent)
    {
        return;
    }
    FVector NewLocation = UpdatedComponent->GetComponentLocation() + Velocity * DeltaTime;
    // A rising character is never landed. On the way down an overshoot is clamped: with FloorZ
    // 100, a step to 96 ends at 100 in walking mode.
    if (MovementMode == MOVE_Falling && Velocity.Z <= 0.0f && NewLocation.Z <= FloorZ)
    {
        NewLocation.Z = FloorZ;
        Velocity.Z = 0.0f;
        SetMovementMode(MOVE_Walking);
    }
    UpdatedComponent->SetWorldLocation(NewLocation);
}
