#pragma once

#include "Core/Rotator.h"
#include "Engine/Components/ActorComponent.h"

/**
 * A component with a place in the world: a location, rotation and scale relative to the component it is attached
 * to (or to the world when it has no parent). World values are computed from the parent chain when first asked
 * and kept until a scene component anywhere moves or is attached (attach through SetupAttachment or
 * AttachToComponent, never by writing AttachParent).
 */
class USceneComponent : public UActorComponent
{
    DECLARE_CLASS(USceneComponent, UActorComponent)

public:
    explicit USceneComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    const FVector& GetRelativeLocation() const { return RelativeLocation; }
    const FRotator& GetRelativeRotation() const { return RelativeRotation; }
    const FVector& GetRelativeScale3D() const { return RelativeScale3D; }
    void SetRelativeLocation(const FVector& NewLocation);
    void SetRelativeRotation(const FRotator& NewRotation);
    void SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
    void SetRelativeScale3D(const FVector& NewScale);

    /** World location: the parent's world location plus the relative location turned and scaled by the parent. */
    FVector GetComponentLocation() const;
    /** World rotation: the relative rotation composed with the parent's world rotation. */
    FRotator GetComponentRotation() const;
    /** World scale: the component-wise product of the scales along the parent chain. */
    FVector GetComponentScale() const;

    /** Moves the component so that its world location becomes NewLocation (its relative location changes). */
    void SetWorldLocation(const FVector& NewLocation);
    void SetWorldRotation(const FRotator& NewRotation);
    void SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);

    FVector GetForwardVector() const;
    FVector GetRightVector() const;
    FVector GetUpVector() const;

    /**
     * Names the parent before registration, in a constructor; the relative transform is kept. Use
     * AttachToComponent at run time.
     */
    void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
    /**
     * Attaches to Parent with the rules for location, rotation and scale. Fails (false) for a null parent, the
     * component itself or one of its own descendants.
     */
    bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
                           FName InSocketName = NAME_None);
    void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);

    USceneComponent* GetAttachParent() const { return AttachParent; }
    FName GetAttachSocketName() const { return AttachSocketName; }
    const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
    /** True when Other is this component's parent, grand-parent and so on. */
    bool IsAttachedTo(const USceneComponent* Other) const;

    static void BindReflection(TClassBinder<USceneComponent>& Binder);

protected:
    void OnComponentDestroyed(bool bDestroyingHierarchy) override;

    /** Changes whenever a scene component moves or is attached or detached: caches of world places compare it. */
    static uint64 GetTransformEpoch() { return TransformEpoch; }

private:
    /** The world transform as last worked out from the parent chain, for the epoch it was worked out in. */
    struct FWorldTransform
    {
        uint64 Epoch = 0;
        const USceneComponent* Parent = nullptr;
        FVector Location;
        FRotator Rotation;
        FVector Scale = FVector::OneVector;
    };

    const FWorldTransform& GetWorldTransform() const;
    static void NoteTransformChanged() { ++TransformEpoch; }
    void SetParent(USceneComponent* NewParent, FName InSocketName);

    static inline uint64 TransformEpoch = 1;
    mutable FWorldTransform CachedWorldTransform;

    USceneComponent* AttachParent = nullptr;
    FName AttachSocketName;
    TArray<USceneComponent*> AttachChildren;
    FVector RelativeLocation;
    FRotator RelativeRotation;
    FVector RelativeScale3D = FVector::OneVector;
};
