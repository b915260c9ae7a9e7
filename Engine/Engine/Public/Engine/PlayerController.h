#pragma once

#include "Engine/Controller.h"

class UPlayer;

/**
 * The controller of a local player. Look input (AddYawInput, AddPitchInput, AddRollInput) is scaled by the input
 * scales and accumulated in RotationInput; each tick adds it to the control rotation and resets it.
 */
class APlayerController : public AController
{
    DECLARE_CLASS(APlayerController, AController)

public:
    explicit APlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The look input of this frame, in degrees, already scaled; applied to the control rotation on tick. */
    FRotator RotationInput;
    float InputYawScale = 2.5f;
    float InputPitchScale = -1.75f;
    float InputRollScale = 1.0f;

    /** The player this controller stands for (a ULocalPlayer for one at this machine), or null; not owned. */
    UPlayer* Player = nullptr;

    /** Adds Val × InputYawScale to the yaw input of this frame (nothing while look input is ignored). */
    virtual void AddYawInput(float Val);
    virtual void AddPitchInput(float Val);
    virtual void AddRollInput(float Val);

    /** Adds RotationInput to the control rotation and resets RotationInput. */
    virtual void UpdateRotation(float DeltaTime);

    void Tick(float DeltaSeconds) override;

    static void BindReflection(TClassBinder<APlayerController>& Binder);

protected:
    /** Besides the controller's steps, gives the pawn its player input (APawn::PawnClientRestart). */
    void OnPossess(APawn* InPawn) override;
};
