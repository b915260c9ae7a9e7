#pragma once

#include "CoreUObject/SubclassOf.h"
#include "Engine/GameFramework/Actor.h"

class AController;
class UInputComponent;
class UPawnMovementComponent;

/**
 * An actor a controller can possess. Possession goes through the controller (AController::Possess), which calls
 * PossessedBy here; unpossession calls UnPossessed. Movement input is accumulated for the movement component,
 * look input is handed to the possessing player controller.
 */
class APawn : public AActor
{
    DECLARE_CLASS(APawn, AActor)

public:
    explicit APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The controller possessing this pawn, or null. */
    AController* Controller = nullptr;

    /** The controller class SpawnDefaultController makes (AAIController unless set). */
    TSubclassOf<AController> AIControllerClass;
    /**
     * Spawns a controller of AIControllerClass that possesses this pawn, when no controller has it yet; content
     * calls it for pawns that it spawns at run time.
     */
    virtual void SpawnDefaultController();

    AController* GetController() const { return Controller; }
    template <typename T>
    T* GetController() const
    {
        return Cast<T>(Controller);
    }
    /** The controller's control rotation, or the zero rotator without a controller. */
    FRotator GetControlRotation() const;
    /** True when a player controller possesses the pawn. */
    bool IsPlayerControlled() const;
    /** True when the possessing controller is local (every controller of a standalone world). */
    bool IsLocallyControlled() const;
    bool IsBotControlled() const;

    /**
     * Called by the controller that takes the pawn: sets Controller and makes the controller the owner. The
     * controller's pawn is set after this returns.
     */
    virtual void PossessedBy(AController* NewController);
    /** Called by the controller that lets the pawn go: clears Controller, the owner and the input component. */
    virtual void UnPossessed();
    /** Replication notify of Controller. */
    virtual void OnRep_Controller();
    /** Called when a player controller takes the pawn: makes the player input component and binds input. */
    virtual void PawnClientRestart();
    /** Binds the pawn's input on the component the engine made for the local player; the base binds nothing. */
    virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);

    /** The component that moves the pawn, or null; the character returns its character movement component. */
    virtual UPawnMovementComponent* GetMovementComponent() const;

    /**
     * Adds WorldDirection × ScaleValue to the movement input of this frame, which the movement component
     * consumes. Ignored while the controller ignores move input, unless bForce.
     */
    virtual void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);
    /** The movement input accumulated since it was last consumed. */
    FVector GetPendingMovementInputVector() const { return ControlInputVector; }
    /** The movement input that was consumed last. */
    FVector GetLastMovementInputVector() const { return LastControlInputVector; }
    /** Returns the pending movement input and resets it (the movement component calls this each frame). */
    FVector ConsumeMovementInputVector();
    /** Adds to the pending movement input; AddMovementInput and the movement component call this. */
    void Internal_AddMovementInput(FVector WorldAccel, bool bForce = false);
    bool IsMoveInputIgnored() const;

    /** Adds Val to the possessing player controller's yaw input (the controller applies its own scale). */
    virtual void AddControllerYawInput(float Val);
    virtual void AddControllerPitchInput(float Val);
    virtual void AddControllerRollInput(float Val);

    void Destroyed() override;
    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    static void BindReflection(TClassBinder<APawn>& Binder);

protected:
    /** Makes the player input component, of the class the input configuration names (UInputComponent else). */
    virtual UInputComponent* CreatePlayerInputComponent();
    virtual void DestroyPlayerInputComponent();

    /** The view pitch of the pawn on other machines, compressed to a byte. */
    uint8 RemoteViewPitch = 0;

private:
    FVector ControlInputVector;
    FVector LastControlInputVector;
};
