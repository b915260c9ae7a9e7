#pragma once

#include "CoreUObject/SubclassOf.h"
#include "Engine/GameFramework/Controller.h"

class APlayerCameraManager;

class FString;
class UCheatManager;
class UPlayer;
class UPlayerInput;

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
    /** Links this controller and InPlayer both ways (the game mode's login does it). */
    void SetPlayer(UPlayer* InPlayer);

    /**
     * The controller's input processing, of the class "[/Script/Engine.InputSettings] DefaultPlayerInputClass"
     * names (UPlayerInput else), outer this controller; made after the components are initialised.
     */
    UPlayerInput* PlayerInput = nullptr;

    /** Adds Val × InputYawScale to the yaw input of this frame (nothing while look input is ignored). */
    virtual void AddYawInput(float Val);
    virtual void AddPitchInput(float Val);
    virtual void AddRollInput(float Val);

    /** Adds RotationInput to the control rotation and resets RotationInput. */
    virtual void UpdateRotation(float DeltaTime);

    void Tick(float DeltaSeconds) override;

    /** The class of camera manager begin-play spawns; APlayerCameraManager unless set. */
    TSubclassOf<APlayerCameraManager> PlayerCameraManagerClass;
    /** This controller's camera, spawned at begin-play (owner this controller); null before. */
    APlayerCameraManager* PlayerCameraManager = nullptr;

    /** Spawns the camera manager (SpawnPlayerCameraManager). */
    void BeginPlay() override;
    /** Spawns a camera manager of PlayerCameraManagerClass when there is none yet, and binds it to this controller. */
    virtual void SpawnPlayerCameraManager();

    /** The class of cheat manager to make when cheats are allowed; none makes no cheat manager. */
    TSubclassOf<UCheatManager> CheatClass;
    /** The cheat manager, outer this controller; null until cheats are added. */
    UCheatManager* CheatManager = nullptr;

    /**
     * Makes the cheat manager of CheatClass once, when the engine allows cheats (or bForce), and initialises it;
     * none when CheatClass exists only within another class of controller (a message says so).
     * Called after the controller's components are initialised; content may call it again later.
     */
    virtual void AddCheats(bool bForce = false);
    /** Turns cheats on for this controller: AddCheats when the engine allows them. */
    virtual void EnableCheats();

    /**
     * Runs a console command: the first word names a function flagged Exec on this controller, else on its player
     * input ("input"), else on its cheat manager; the words after it are its arguments
     * (UObject::CallFunctionByNameWithArguments). True when a command ran; an unknown command, or arguments that do not
     * read, run nothing and give false (the reason, for a known command, in OutError).
     */
    bool ConsoleCommand(const FString& Command, FString* OutError = nullptr);

    static void BindReflection(TClassBinder<APlayerController>& Binder);

    void PostInitializeComponents() override;

protected:
    /** Besides the controller's steps, gives the pawn its player input (APawn::PawnClientRestart). */
    void OnPossess(APawn* InPawn) override;
};
