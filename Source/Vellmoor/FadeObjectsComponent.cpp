/*
 * Fades out scenery that blocks the camera's view of chosen actors, in two timed steps that share
 * the fade entries. The collection step gathers hit components in fadeObjectsHit, makes entries
 * for new ones and flags the entries that were not hit; the fade step moves the values and removes
 * the entries that are done. fadeObjects and fadeObjectsTemp are parallel arrays, so whatever adds
 * to or removes from one must do the same at the same index in the other. BeginPlay has to arm the
 * timers before SetActivate can pause or resume them.
 */
#include "FadeObjectsComponent.h"

#include "CoreUObject/Registration.h"
#include "Engine/Application/Engine.h"
#include "Engine/Collision/CollisionQueryParams.h"
#include "Engine/Collision/CollisionShape.h"
#include "Engine/Collision/HitResult.h"
#include "Engine/Components/PrimitiveComponent.h"
#include "Engine/GameFramework/Actor.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/GameFramework/PlayerCameraManager.h"
#include "Engine/GameFramework/PlayerController.h"
#include "Engine/Materials/MaterialInstance.h"
#include "Engine/Materials/MaterialInstanceDynamic.h"
#include "Engine/Timers/TimerManager.h"
#include "Engine/World/World.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(UFadeObjectsComponent, VELLMOOR_PACKAGE)

namespace
{
// In seconds, so about 60 runs per second for each of the two timers.
constexpr float FadeTimerPeriod = 0.0166f;
/** The aim point is this far above the actor's location; a fixed height, not the capsule's half height. */
constexpr float AimPointHeight = 88.0f;
// Has to match a scalar parameter of the fade material; without one of that name the fade values
// have no visible effect.
const FName FadeParameterName("Fade");
// Actors carrying this tag are left opaque even when they block the view.
const FName NoOcclusionTag("No Occlusion");
const FName FadeTraceTag("FadeObjectsTrace");

/** The camera of the first local player controller of World; false when there is no such camera. */
bool GetCameraLocation(const UWorld& World, FVector& OutLocation)
{
    const APlayerController* Controller = GEngine ? GEngine->GetFirstLocalPlayerController(&World) : nullptr;
    const APlayerCameraManager* Camera = Controller ? Controller->PlayerCameraManager : nullptr;
    // A missing engine, controller or camera manager arrives here as null, so one check covers all
    // three.
    if (!IsValid(Camera))
    {
        return false;
    }
    OutLocation = Camera->GetCameraLocation();
    return true;
}
} // namespace

void UFadeObjectsComponent::BindReflection(TClassBinder<UFadeObjectsComponent>& B)
{
    const EPropertyFlags Editable = EPropertyFlags::EditAnywhere | EPropertyFlags::Private;
    VM_PROPERTY(B, actorsIgnore,
                EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite | EPropertyFlags::Protected);
    VM_PROPERTY(B, fadeObjects, EPropertyFlags::Private);
    VM_PROPERTY(B, fadeObjectsTemp, EPropertyFlags::Instanced | EPropertyFlags::Private);
    VM_PROPERTY(B, fadeObjectsHit, EPropertyFlags::Instanced | EPropertyFlags::Private);
    VM_PROPERTY(B, fadeMaterial, Editable);
    VM_PROPERTY(B, bIsEnabled, Editable);
    VM_PROPERTY(B, bIsActivate, Editable);
    VM_PROPERTY(B, bIsTraceComplex, Editable);
    VM_PROPERTY(B, workDistance, Editable);
    VM_PROPERTY(B, nearCameraRadius, Editable);
    VM_PROPERTY(B, playerClass, Editable);
    VM_PROPERTY(B, objectTypes, Editable);
    VM_PROPERTY(B, fadeRate, Editable);
    VM_PROPERTY(B, capsuleHalfHeight, Editable);
    VM_PROPERTY(B, capsuleRadius, Editable);
    VM_PROPERTY(B, characterArray, EPropertyFlags::Private);
    VM_PROPERTY(B, nearObjectFade, Editable);
    VM_PROPERTY(B, farObjectFade, Editable);
    VM_PROPERTY(B, immediatelyFade, Editable);
    VM_FUNCTION(B, SetActivate, EFunctionFlags::BlueprintCallable | EFunctionFlags::Protected, "setActivate");
    VM_FUNCTION(B, SetEnable, EFunctionFlags::BlueprintCallable | EFunctionFlags::Protected, "setEnable");
}

UFadeObjectsComponent::UFadeObjectsComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PrimaryComponentTick.bCanEverTick = false;
    // By default the sweeps look for static world geometry; the list is editable, so more types
    // can be added per component.
    objectTypes.Add(ECC_WorldStatic);
}

void UFadeObjectsComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                          FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

void UFadeObjectsComponent::BeginPlay()
{
    Super::BeginPlay();
    AActor* Owner = GetOwner();
    if (!Owner || !Owner->GetWorld())
    {
        return;
    }
    FTimerManager& Timers = Owner->GetWorldTimerManager();
    Timers.SetTimer(CollectTimerHandle, this, &UFadeObjectsComponent::CollectObjectsToFade, FadeTimerPeriod, true,
                    FadeTimerPeriod);
    Timers.SetTimer(FadeTimerHandle, this, &UFadeObjectsComponent::UpdateFades, FadeTimerPeriod, true, FadeTimerPeriod);
    // SetTimer starts a timer at once, so both are paused here and bIsActivate alone decides
    // whether they run.
    Timers.PauseTimer(FadeTimerHandle);
    Timers.PauseTimer(CollectTimerHandle);
    // Comes last because resuming a timer needs the handles that SetTimer filled above.
    SetActivate(bIsActivate);
}

void UFadeObjectsComponent::SetActivate(bool setActivate)
{
    // Stored before the owner check, so a call made before play begins still counts: BeginPlay
    // reads the flag.
    bIsActivate = setActivate;
    AActor* Owner = GetOwner();
    if (!Owner || !Owner->GetWorld())
    {
        return;
    }
    FTimerManager& Timers = Owner->GetWorldTimerManager();
    if (bIsActivate)
    {
        Timers.UnPauseTimer(FadeTimerHandle);
        Timers.UnPauseTimer(CollectTimerHandle);
    }
    else
    {
        // Pausing freezes the entries as they are: components that are faded now keep their fade
        // instances until the timers run again.
        Timers.PauseTimer(FadeTimerHandle);
        Timers.PauseTimer(CollectTimerHandle);
    }
}

void UFadeObjectsComponent::SetEnable(bool setEnable)
{
    bIsEnabled = setEnable;
}

void UFadeObjectsComponent::CollectObjectsToFade()
{
    AActor* Owner = GetOwner();
    UWorld* World = Owner ? Owner->GetWorld() : nullptr;
    if (!World)
    {
        return;
    }
    // Refills characterArray on each run, so actors spawned or destroyed since the last one are
    // accounted for.
    UGameplayStatics::GetAllActorsOfClass(this, playerClass, characterArray);
    for (AActor* Actor : characterArray)
    {
        // Without a camera there is nothing to sweep from; the entries then fade back like unhit ones.
        FVector CameraLocation;
        if (IsValid(Actor) && GetCameraLocation(*World, CameraLocation))
        {
            SweepTowardsActor(*World, CameraLocation, Actor);
        }
    }
    // Entries are made before the unhit ones are marked; a component added in this run is still in
    // fadeObjectsHit, so the marking leaves it hidden.
    AddNewFadeEntries();
    MarkUnhitEntriesToFadeBack();
    // Cleared after both steps above have read it; hits left over from an earlier run would keep
    // components faded once they no longer block the view.
    fadeObjectsHit.Empty();
}

void UFadeObjectsComponent::SweepTowardsActor(UWorld& World, const FVector& CameraLocation, AActor* Actor)
{
    const FVector ActorLocation = Actor->GetActorLocation();
    // An actor at height 100 is aimed at height 188.
    const FVector AimPoint(ActorLocation.X, ActorLocation.Y, ActorLocation.Z + AimPointHeight);
    // The negated comparison also rejects a distance that is not a number; with the default
    // workDistance, exactly 5000 is already too far.
    if (!(FVector::Dist(CameraLocation, AimPoint) < workDistance))
    {
        return;
    }

    FCollisionQueryParams Params(FadeTraceTag, bIsTraceComplex, GetOwner());
    Params.bReturnPhysicalMaterial = false;
    Params.AddIgnoredActors(actorsIgnore);
    TArray<FHitResult> Hits;
    // The query selects by object type, not by channel response, so components that
    // AddNewFadeEntries made ignore ECC_Camera are still found and stay faded while they block the
    // view.
    World.SweepMultiByObjectType(Hits, CameraLocation, AimPoint, Actor->GetActorRotation(),
                                 FCollisionObjectQueryParams(objectTypes),
                                 FCollisionShape::MakeCapsule(capsuleRadius, capsuleHalfHeight), Params);

    for (const FHitResult& Hit : Hits)
    {
        // A hit without an actor has no tags to read; it is judged by its component alone.
        const AActor* HitActor = Hit.GetActor();
        if (HitActor && HitActor->ActorHasTag(NoOcclusionTag))
        {
            continue;
        }
        UPrimitiveComponent* Component = Hit.GetComponent();
        if (!Hit.bBlockingHit || !IsValid(Component))
        {
            continue;
        }
        // One component can be hit by the sweeps to several actors; it must appear once.
        fadeObjectsHit.AddUnique(Component);
    }
}

void UFadeObjectsComponent::AddNewFadeEntries()
{
    for (UPrimitiveComponent* Component : fadeObjectsHit)
    {
        // An already faded component is skipped, because a second entry would save the fade
        // instances as its base materials.
        if (fadeObjectsTemp.Contains(Component))
        {
            continue;
        }
        // Added here and to fadeObjects below in the same pass, so both get the same index;
        // MarkUnhitEntriesToFadeBack and RestoreAndRemoveEntry rely on that.
        fadeObjectsTemp.Add(Component);

        TArray<UMaterialInstanceDynamic*> Instances;
        TArray<UMaterialInterface*> BaseMaterials;
        for (int32 Slot = 0; Slot < Component->GetNumMaterials(); ++Slot)
        {
            Instances.Add(UMaterialInstanceDynamic::Create(fadeMaterial, Component));
            // Has to be read before SetMaterial replaces it, or the original material would be
            // lost.
            BaseMaterials.Add(Component->GetMaterial(Slot));
            Component->SetMaterial(Slot, Instances.Last());
        }

        FFadeObjStruct Entry;
        Entry.primitiveComp = Component;
        Entry.baseMatInterface = BaseMaterials;
        Entry.fadeMID = Instances;
        // The first fade step moves on from this value; until then the instances show whatever
        // "Fade" they inherit from their parent.
        Entry.fadeCurrent = immediatelyFade;
        Entry.bToHide = true;
        fadeObjects.Add(Entry);

        // Nothing sets it back: the camera keeps passing through the component even after it is restored.
        Component->SetCollisionResponseToChannel(ECC_Camera, ECR_Ignore);
    }
}

void UFadeObjectsComponent::MarkUnhitEntriesToFadeBack()
{
    for (int32 Index = 0; Index < fadeObjectsTemp.Num(); ++Index)
    {
        if (!fadeObjectsHit.Contains(fadeObjectsTemp[Index]))
        {
            // Nothing turns the flag on again for this entry. A component hit once more while
            // fading back first finishes its restore, and the next collection that hits it makes a
            // new entry.
            fadeObjects[Index].bToHide = false;
        }
    }
}

void UFadeObjectsComponent::UpdateFades()
{
    const UWorld* World = GetOwner() ? GetOwner()->GetWorld() : nullptr;
    if (!World)
    {
        return;
    }
    const float DeltaSeconds = World->GetDeltaSeconds();
    int32 Index = 0;
    while (Index < fadeObjects.Num())
    {
        FFadeObjStruct& Entry = fadeObjects[Index];
        const float Target = Entry.bToHide ? farObjectFade : 1.0f;
        for (UMaterialInstanceDynamic* Instance : Entry.fadeMID)
        {
            // Moves by at most fadeRate times the frame time and stops at the target. With the
            // defaults, one instance and 0.0166 s frames, a new entry goes from 0.5 to 0.334,
            // 0.168 and then 0.1.
            const float NewValue = FMath::FInterpConstantTo(Entry.fadeCurrent, Target, DeltaSeconds, fadeRate);
            // The collector nulls instances of a component that was destroyed while faded.
            if (Instance)
            {
                Instance->SetScalarParameterValue(FadeParameterName, NewValue);
            }
            LastFadeValue = NewValue;
            Entry.fadeCurrent = NewValue;
        }
        // An exact comparison can work here because the interpolation ends on its target instead
        // of approaching it without end.
        if (LastFadeValue == 1.0f)
        {
            // Index stays put, because the removal shifts the next entry into this position.
            RestoreAndRemoveEntry(Index);
        }
        else
        {
            ++Index;
        }
    }
}

void UFadeObjectsComponent::RestoreAndRemoveEntry(int32 Index)
{
    const FFadeObjStruct& Entry = fadeObjects[Index];
    // A component destroyed while faded has no slots to restore, but its entry must still be
    // removed below.
    if (IsValid(Entry.primitiveComp))
    {
        for (int32 Slot = 0; Slot < Entry.baseMatInterface.Num(); ++Slot)
        {
            Entry.primitiveComp->SetMaterial(Slot, Entry.baseMatInterface[Slot]);
        }
    }
    // Entry refers into this array, so the materials have to be put back before the removal. Both
    // arrays lose the same index to stay aligned.
    fadeObjects.RemoveAt(Index);
    fadeObjectsTemp.RemoveAt(Index);
}
