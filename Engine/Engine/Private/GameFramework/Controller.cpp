/*
 * Links a controller to the pawn it drives and keeps the control rotation and input locks. Possess
 * checks authority and leaves the work to OnPossess, which releases old links on both sides before
 * it makes the new one. Destroying either the pawn or the controller goes through UnPossess, so
 * neither keeps a link to the other.
 */
#include "Engine/GameFramework/Controller.h"

#include "CoreUObject/Registration.h"
#include "CoreUObject/Replication.h"
#include "Engine/GameFramework/Pawn.h"
#include "Engine/GameFramework/PlayerController.h"

IMPLEMENT_CLASS(AController, "/Script/Engine")

void AController::BindReflection(TClassBinder<AController>& B)
{
    VM_PROPERTY(B, Pawn, EPropertyFlags::ReplicatedUsing).SetRepNotify("OnRep_Pawn");
    VM_FUNCTION(B, OnRep_Pawn, EFunctionFlags::None);
    // The cast picks the const overload of GetPawn, since the bare name would be ambiguous.
    B.Function(static_cast<APawn* (AController::*)() const>(&AController::GetPawn), "GetPawn",
               EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, Possess, EFunctionFlags::BlueprintCallable, "InPawn");
    VM_FUNCTION(B, UnPossess, EFunctionFlags::BlueprintCallable);
    VM_FUNCTION(B, GetControlRotation, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, SetControlRotation, EFunctionFlags::BlueprintCallable, "NewRotation");
}

AController::AController(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = true;
    bHidden = true;
    SetReplicates(true);
}

void AController::Possess(APawn* InPawn)
{
    // Only the authority may assign pawns; elsewhere the call does nothing.
    if (!HasAuthority())
    {
        return;
    }
    OnPossess(InPawn);
}

void AController::UnPossess()
{
    OnUnPossess();
}

void AController::OnPossess(APawn* InPawn)
{
    // Possessing the same pawn again does not release it first. A null InPawn still releases the
    // current one and then stops at the next check, so Possess(null) acts as UnPossess.
    if (Pawn && Pawn != InPawn)
    {
        UnPossess();
    }
    if (!IsValid(InPawn))
    {
        return;
    }
    // The previous controller lets go first, so that two controllers do not hold the same pawn.
    if (InPawn->Controller && InPawn->Controller != this)
    {
        InPawn->Controller->UnPossess();
    }
    InPawn->PossessedBy(this);
    SetPawn(InPawn);
    // Control starts facing the way the pawn faces, so the view does not jump to an old rotation.
    SetControlRotation(InPawn->GetActorRotation());
}

void AController::OnUnPossess()
{
    if (Pawn)
    {
        // The pawn is told while the pointer still refers to it, and only then is the link
        // cleared.
        Pawn->UnPossessed();
        SetPawn(nullptr);
    }
}

void AController::PawnPendingDestroy(APawn* InPawn)
{
    // A pawn that this controller no longer holds is ignored.
    if (InPawn == Pawn)
    {
        UnPossess();
    }
}

void AController::SetControlRotation(const FRotator& NewRotation)
{
    // One NaN or infinite angle rejects the whole rotation and the last good one stays in use.
    if (FMath::IsFinite(NewRotation.Pitch) && FMath::IsFinite(NewRotation.Yaw) && FMath::IsFinite(NewRotation.Roll))
    {
        ControlRotation = NewRotation;
    }
}

bool AController::IsLocalPlayerController() const
{
    return IsPlayerController() && IsLocalController();
}

bool AController::IsPlayerController() const
{
    return IsA(APlayerController::StaticClass());
}

void AController::SetIgnoreMoveInput(bool bNewMoveInput)
{
    // Requests are counted, so each true needs its own false: true, true, false leaves 1 and input
    // stays ignored. The subtraction is done in int, so 0 - 1 is -1 and is held at 0 instead of
    // wrapping to 255.
    IgnoreMoveInput = bNewMoveInput ? static_cast<uint8>(IgnoreMoveInput + 1)
                                    : static_cast<uint8>(FMath::Max(IgnoreMoveInput - 1, 0));
}

void AController::SetIgnoreLookInput(bool bNewLookInput)
{
    IgnoreLookInput = bNewLookInput ? static_cast<uint8>(IgnoreLookInput + 1)
                                    : static_cast<uint8>(FMath::Max(IgnoreLookInput - 1, 0));
}

void AController::Destroyed()
{
    // The pawn is released before the parent's handling, so it is not left with a destroyed
    // controller.
    if (Pawn)
    {
        UnPossess();
    }
    Super::Destroyed();
}

void AController::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    // REPNOTIFY_Always runs OnRep_Pawn even when the received pawn equals the local value.
    DOREPLIFETIME_CONDITION_NOTIFY(AController, Pawn, COND_None, REPNOTIFY_Always);
}
