#pragma once

#include "Core/EnumAsByte.h"
#include "Core/Vector.h"
#include "CoreUObject/SubclassOf.h"
#include "Engine/Components/ActorComponent.h"
#include "Engine/Timers/TimerHandle.h"
#include "Engine/World/EngineTypes.h"
#include "FadeObjStruct.h"

class AActor;
class UMaterialInstance;
class UPrimitiveComponent;
class UWorld;
template <typename T>
class TClassBinder;

/**
 * Keeps the scenery between the camera and the player's characters see-through. While active, two looping timers
 * of 0.0166 s run: the collection sweeps a capsule from the camera to every near enough actor of playerClass and
 * gives each blocking component it hits fade instances of fadeMaterial in all its material slots; the fade step
 * drives their "Fade" parameter towards farObjectFade, or back to 1.0 once the component is no longer hit, and
 * then puts the base materials back. The component itself never ticks.
 */
class UFadeObjectsComponent : public UActorComponent
{
    DECLARE_CLASS(UFadeObjectsComponent, UActorComponent)

public:
    explicit UFadeObjectsComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    static void BindReflection(TClassBinder<UFadeObjectsComponent>& Binder);

protected:
    /** Arms both timers on the owner's world, pauses them, then does what SetActivate(bIsActivate) does. */
    void BeginPlay() override;

    /** Stores setActivate; true un-pauses the fade timer, then the collection timer; false pauses them. */
    void SetActivate(bool setActivate);
    /** Stores setEnable in bIsEnabled; nothing reads it. */
    void SetEnable(bool setEnable);

    /** Actors the sweeps ignore (the owner is always ignored). */
    TArray<AActor*> actorsIgnore;

private:
    /** Collection timer: finds the components between camera and players and starts or ends their fades. */
    void CollectObjectsToFade();
    /** Fade timer: advances every entry one step per fade instance, and finishes those back at 1.0. */
    void UpdateFades();

    void SweepTowardsActor(UWorld& World, const FVector& CameraLocation, AActor* Actor);
    void AddNewFadeEntries();
    void MarkUnhitEntriesToFadeBack();
    void RestoreAndRemoveEntry(int32 Index);

    TArray<FFadeObjStruct> fadeObjects;

    FTimerHandle FadeTimerHandle;
    FTimerHandle CollectTimerHandle;
    /** The value UpdateFades wrote last; it carries over from entry to entry and from run to run. */
    float LastFadeValue = 0.0f;

    /** The faded components again, in the order of fadeObjects. */
    TArray<UPrimitiveComponent*> fadeObjectsTemp;
    /** The components the current collection's sweeps hit; empty between collections. */
    TArray<UPrimitiveComponent*> fadeObjectsHit;

    /** Parent of every fade instance; may be unset (instances without a parent). */
    UMaterialInstance* fadeMaterial = nullptr;

    bool bIsEnabled = true;
    /** Whether the two timers run. */
    bool bIsActivate = true;
    bool bIsTraceComplex = false;

    /** An actor is swept only when its aim point is closer than this to the camera, in centimetres. */
    float workDistance = 5000.0f;
    /** Stored and editable; nothing reads it. */
    float nearCameraRadius = 300.0f;

    /** Class of the actors kept visible; unset finds none. */
    TSubclassOf<AActor> playerClass;
    /** The collision object types the sweeps look for. */
    TArray<TEnumAsByte<ECollisionChannel>> objectTypes;

    /** Fade units per second. */
    float fadeRate = 10.0f;
    float capsuleHalfHeight = 88.0f;
    float capsuleRadius = 34.0f;

    /** The playerClass actors the latest collection found. */
    TArray<AActor*> characterArray;

    /** Stored and editable; hidden entries always approach farObjectFade. */
    float nearObjectFade = 0.3f;
    /** The value a faded component is driven towards. */
    float farObjectFade = 0.1f;
    /** The value a new entry starts at. */
    float immediatelyFade = 0.5f;
};
