#pragma once

#include "Engine/GameFramework/Actor.h"

class APawn;

/**
 * An actor that possesses a pawn and holds the control rotation (where the pawn's controller looks). Possession
 * happens on the authority only.
 */
class AController : public AActor
{
    DECLARE_CLASS(AController, AActor)

public:
    explicit AController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * Takes InPawn: lets the current pawn go first, takes the pawn from its old controller, then calls
     * InPawn->PossessedBy(this), sets the pawn and takes its rotation as the control rotation.
     */
    void Possess(APawn* InPawn);
    /** Lets the pawn go: calls its UnPossessed and clears the pawn. */
    void UnPossess();

    APawn* GetPawn() const { return Pawn; }
    template <typename T>
    T* GetPawn() const
    {
        return Cast<T>(Pawn);
    }
    /** Sets the pawn without possession steps (replication and possession use it). */
    virtual void SetPawn(APawn* InPawn) { Pawn = InPawn; }
    /** Called when the possessed pawn is destroyed. */
    virtual void PawnPendingDestroy(APawn* InPawn);

    virtual FRotator GetControlRotation() const { return ControlRotation; }
    /** Sets the control rotation; a rotation with a component that is not a number is ignored. */
    virtual void SetControlRotation(const FRotator& NewRotation);

    virtual bool IsLocalController() const { return true; }
    bool IsLocalPlayerController() const;
    bool IsPlayerController() const;

    virtual void SetIgnoreMoveInput(bool bNewMoveInput);
    virtual void ResetIgnoreMoveInput() { IgnoreMoveInput = 0; }
    virtual bool IsMoveInputIgnored() const { return IgnoreMoveInput > 0; }
    virtual void SetIgnoreLookInput(bool bNewLookInput);
    virtual void ResetIgnoreLookInput() { IgnoreLookInput = 0; }
    virtual bool IsLookInputIgnored() const { return IgnoreLookInput > 0; }

    /** Replication notify of Pawn. */
    virtual void OnRep_Pawn() {}

    void Destroyed() override;
    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    static void BindReflection(TClassBinder<AController>& Binder);

protected:
    /** The possession steps of Possess; subclasses extend them. */
    virtual void OnPossess(APawn* InPawn);
    virtual void OnUnPossess();

    APawn* Pawn = nullptr;
    FRotator ControlRotation;

private:
    /** Counts of SetIgnore...(true) calls not yet undone. */
    uint8 IgnoreMoveInput = 0;
    uint8 IgnoreLookInput = 0;
};
