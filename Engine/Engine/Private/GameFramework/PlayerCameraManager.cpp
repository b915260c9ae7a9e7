/*
 * Answers where a player's camera is and which way it faces. A controller spawns the manager and
 * calls InitializeFor, after which the queries work out the view on each call and cache nothing.
 * Location comes from the view target, while rotation prefers the owner's control rotation.
 */
#include "Engine/GameFramework/PlayerCameraManager.h"

#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/Pawn.h"
#include "Engine/GameFramework/PlayerController.h"

IMPLEMENT_CLASS(APlayerCameraManager, "/Script/Engine")

void APlayerCameraManager::BindReflection(TClassBinder<APlayerCameraManager>& B)
{
    VM_PROPERTY(B, PCOwner, EPropertyFlags::Transient);
    VM_PROPERTY(B, ViewTarget, EPropertyFlags::Transient);
    VM_FUNCTION(B, SetViewTarget, EFunctionFlags::BlueprintCallable, "NewViewTarget");
    VM_FUNCTION(B, GetViewTarget, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, GetCameraLocation, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, GetCameraRotation, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
}

APlayerCameraManager::APlayerCameraManager(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void APlayerCameraManager::InitializeFor(APlayerController* PC)
{
    PCOwner = PC;
    // Null means no explicit target, so GetViewTarget follows the owner's pawn.
    ViewTarget = nullptr;
}

void APlayerCameraManager::SetViewTarget(AActor* NewViewTarget)
{
    ViewTarget = NewViewTarget;
}

// Tries the explicit target, then the owner's pawn, then the owner itself. A target that becomes
// invalid is passed over, so the view returns to the pawn without another SetViewTarget call. Null
// remains only when there is no valid owner either.
AActor* APlayerCameraManager::GetViewTarget() const
{
    if (IsValid(ViewTarget))
    {
        return ViewTarget;
    }
    if (!IsValid(PCOwner))
    {
        return nullptr;
    }
    APawn* Pawn = PCOwner->GetPawn();
    return IsValid(Pawn) ? static_cast<AActor*>(Pawn) : static_cast<AActor*>(PCOwner);
}

FVector APlayerCameraManager::GetCameraLocation() const
{
    const AActor* Target = GetViewTarget();
    return Target ? Target->GetActorLocation() : FVector::ZeroVector;
}

FRotator APlayerCameraManager::GetCameraRotation() const
{
    // The owner's rotation wins even over an explicit target, so SetViewTarget moves the camera
    // but does not turn it while the owner is valid.
    if (IsValid(PCOwner))
    {
        return PCOwner->GetControlRotation();
    }
    const AActor* Target = GetViewTarget();
    return Target ? Target->GetActorRotation() : FRotator::ZeroRotator;
}
