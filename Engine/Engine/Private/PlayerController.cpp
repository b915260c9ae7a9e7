/*
 * Gathers look input between ticks and turns it into control rotation. The Add functions scale
 * their input and sum it in RotationInput; Tick then calls UpdateRotation, which adds the sum to
 * the control rotation and clears it.
 */
#include "Engine/PlayerController.h"

#include "CoreUObject/Registration.h"
#include "Engine/Pawn.h"
#include "Engine/Player.h"

IMPLEMENT_CLASS(APlayerController, "/Script/Engine")

void APlayerController::BindReflection(TClassBinder<APlayerController>& B)
{
    B.Config("Game");
    VM_PROPERTY(B, InputYawScale, EPropertyFlags::Config);
    VM_PROPERTY(B, InputPitchScale, EPropertyFlags::Config);
    VM_PROPERTY(B, InputRollScale, EPropertyFlags::Config);
    VM_PROPERTY(B, Player, EPropertyFlags::Transient);
    VM_FUNCTION(B, AddYawInput, EFunctionFlags::BlueprintCallable, "Val");
    VM_FUNCTION(B, AddPitchInput, EFunctionFlags::BlueprintCallable, "Val");
    VM_FUNCTION(B, AddRollInput, EFunctionFlags::BlueprintCallable, "Val");
}

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
    // Input gathered during a pause is still applied and cleared each tick, rather than piling up.
    PrimaryActorTick.bTickEvenWhenPaused = true;
}

void APlayerController::AddYawInput(float Val)
{
    // With an InputYawScale of 2, inputs of 1 and 0.5 before a tick sum to 3. Ignored input adds
    // nothing but keeps what was already gathered.
    RotationInput.Yaw += !IsLookInputIgnored() ? Val * InputYawScale : 0.0f;
}

void APlayerController::AddPitchInput(float Val)
{
    RotationInput.Pitch += !IsLookInputIgnored() ? Val * InputPitchScale : 0.0f;
}

void APlayerController::AddRollInput(float Val)
{
    RotationInput.Roll += !IsLookInputIgnored() ? Val * InputRollScale : 0.0f;
}

void APlayerController::UpdateRotation(float)
{
    SetControlRotation(GetControlRotation() + RotationInput);
    // Without this the same input would turn the view again on the next tick.
    RotationInput = FRotator::ZeroRotator;
}

void APlayerController::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    UpdateRotation(DeltaSeconds);
}

void APlayerController::OnPossess(APawn* InPawn)
{
    Super::OnPossess(InPawn);
    // The restart runs only if the base call left InPawn as the current Pawn; a null pawn is
    // skipped.
    if (Pawn == InPawn && IsValid(InPawn))
    {
        InPawn->PawnClientRestart();
    }
}
