#pragma once

#include "Core/MathUtility.h"
#include "CoreUObject/DynamicMulticastDelegate.h"
#include "CoreUObject/SubclassOf.h"
#include "CoreUObject/WeakObjectPtr.h"
#include "Engine/Collision/HitResult.h"
#include "Engine/Components/SceneComponent.h"
#include "Engine/World/EngineTypes.h"

class AActor;
class UMaterialInterface;
class UPrimitiveComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*, OverlappedComponent,
                                             AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32,
                                             OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent*, OverlappedComponent,
                                              AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32,
                                              OtherBodyIndex);

/**
 * A scene component with a shape or geometry. The runtime has no rendering or physics; overlaps are a point test:
 * an actor overlaps a primitive when its location (its root component's world location) lies inside the
 * primitive's volume. Only shapes that define a volume (IsLocationInside, e.g. boxes) overlap anything.
 */
class UPrimitiveComponent : public USceneComponent
{
    DECLARE_CLASS(UPrimitiveComponent, USceneComponent)

public:
    explicit UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * Raised when an actor comes to overlap this primitive, from the overlap update (see UpdateOverlaps).
     * OtherComp is the other actor's root component when it is a primitive, else null; OtherBodyIndex is 0,
     * bFromSweep false and SweepResult empty (there are no sweeps).
     */
    FComponentBeginOverlapSignature OnComponentBeginOverlap;
    /** Raised when an overlapping actor stops overlapping (it moved out, or the primitive moved or shrank). */
    FComponentEndOverlapSignature OnComponentEndOverlap;

    /**
     * True when WorldLocation lies inside the primitive's volume or on its surface. A primitive without a volume
     * (the base class) contains nothing.
     */
    virtual bool IsLocationInside(const FVector& WorldLocation) const;

    /** A volume that is a turned box: its world centre, unit world axes and half size along each axis. */
    struct FOrientedBox
    {
        FVector Center;
        FVector Axes[3];
        FVector Extent;

        /** Inside or on the surface: the offset measured along the box's axes (the rotation's inverse). */
        bool Contains(const FVector& WorldLocation) const
        {
            const FVector Offset = WorldLocation - Center;
            return FMath::Abs(Offset | Axes[0]) <= Extent.X && FMath::Abs(Offset | Axes[1]) <= Extent.Y &&
                   FMath::Abs(Offset | Axes[2]) <= Extent.Z;
        }
    };
    /**
     * The volume as it stands now when it is a turned box, so a test of many points works the transform out once;
     * false for other volumes (test them with IsLocationInside).
     */
    virtual bool GetOrientedBox(FOrientedBox& OutBox) const;

    /**
     * Empties OutOverlappingActors, then fills it with the live actors of this component's world, other than its
     * owner, that have a root component and whose location lies inside the volume now, in the world's spawn order
     * (so each at most once). A null ClassFilter accepts every actor, otherwise the filter class and its
     * subclasses. Computed at the call, so it can lead the begin/end events by up to a frame.
     */
    void GetOverlappingActors(TArray<AActor*>& OutOverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
    /** True when Other's location lies inside the volume now (Other is live, not the owner, has a root). */
    bool IsOverlappingActor(const AActor* Other) const;

    // Collision: an object type and one response per channel. Sweeps (UWorld::SweepMultiByObjectType) find the
    // primitives that have collision geometry (GetCollisionBounds).

    /** The channel this primitive is to object-type queries; ECC_WorldStatic unless set. */
    ECollisionChannel GetCollisionObjectType() const { return ObjectType; }
    void SetCollisionObjectType(ECollisionChannel Channel);
    /** The response to Channel; ECR_Block for every channel unless set. Channels past the last give ignore. */
    ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const;
    /** Sets the response to Channel (a channel or response past the last is ignored). */
    void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
    void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);

    /**
     * The axis-aligned world box around this primitive's collision geometry, as centre and half size; false when
     * it has none (the base class, shapes without a volume). Sweeps test against this box.
     */
    virtual bool GetCollisionBounds(FVector& OutCenter, FVector& OutHalfExtent) const;

    // Material slots: the base primitive has none.

    /** The number of material slots. */
    virtual int32 GetNumMaterials() const { return 0; }
    /** The material of slot ElementIndex, or null (no such slot, or an empty one). */
    virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const;
    /** Puts Material into slot ElementIndex; an index outside the slots changes nothing. */
    virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);

    /** Forgets the actors of the last overlap update, without events. */
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

    static void BindReflection(TClassBinder<UPrimitiveComponent>& Binder);

protected:
    /**
     * Compares the actors overlapping now with those of the last update and raises OnComponentEndOverlap for
     * each that left, then OnComponentBeginOverlap for each that entered, each group in spawn order. Actors
     * destroyed since the last update are dropped without an event. Primitives with a volume call it every
     * frame from their tick, so actors already inside at begin-play get their begin event on the first frame.
     */
    void UpdateOverlaps();

private:
    bool CanOverlap(const AActor* Other) const;
    /**
     * The actors overlapping now, in spawn order, from the world's table of places: for a box, only the places
     * near it (UWorld::FindActorPlacesInBox).
     */
    void FindOverlapsNow(TArray<AActor*>& OutCurrent) const;
    /** The actors of Previous not in Current (in Previous's order), and of Current not in Previous (in Current's). */
    static void CompareBySets(const TArray<AActor*>& Previous, const TArray<AActor*>& Current, TArray<AActor*>& OutLeft,
                              TArray<AActor*>& OutEntered);

    /** The actors found by the last UpdateOverlaps, held weakly: overlapping never keeps an actor alive. */
    TArray<TWeakObjectPtr<AActor>> OverlappingActors;

    ECollisionChannel ObjectType = ECC_WorldStatic;
    /** One response per channel, indexed by ECollisionChannel. */
    uint8 CollisionResponses[ECC_MAX] = {};
};
