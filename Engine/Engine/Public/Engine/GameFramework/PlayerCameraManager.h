#pragma once

#include "Engine/GameFramework/Actor.h"

class APlayerController;

/**
 * Where a player controller's camera is. The runtime renders nothing, so the camera is its view target's point of
 * view: the view target's location, read at the call, and the owning controller's control rotation.
 */
class APlayerCameraManager : public AActor
{
    DECLARE_CLASS(APlayerCameraManager, AActor)

public:
    explicit APlayerCameraManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The controller this camera belongs to; set by InitializeFor. */
    APlayerController* PCOwner = nullptr;

    /** Binds the camera to PC; its view target becomes PC's pawn, or PC when it has none. */
    virtual void InitializeFor(APlayerController* PC);

    /** Makes NewViewTarget the actor the camera looks from; null goes back to the owner's pawn or the owner. */
    void SetViewTarget(AActor* NewViewTarget);
    /** The explicit view target when it is live, else the owner's pawn, else the owner (may be null). */
    AActor* GetViewTarget() const;

    /** The view target's location; the origin when there is none. */
    FVector GetCameraLocation() const;
    /** The owner's control rotation, else the view target's rotation, else no rotation. */
    FRotator GetCameraRotation() const;

    static void BindReflection(TClassBinder<APlayerCameraManager>& Binder);

private:
    AActor* ViewTarget = nullptr;
};
