/*
 * Keeps a tree of components whose location, rotation and scale are stored relative to the parent.
 * World values are not cached: the getters work them out by recursing up the parent chain, and the
 * world setters take the parent's transform back out before storing. SetParent updates both ends
 * of a link but leaves the relative values alone, so attaching and detaching read the world
 * transform first and apply their rules afterwards. The walks up the chain end only if it has no
 * loop, which is why attaching checks ancestry.
 */
#include "Engine/SceneComponent.h"

#include "CoreUObject/Registration.h"
#include "RotationAxes.h"

IMPLEMENT_CLASS(USceneComponent, "/Script/Engine")

namespace
{
FVector MultiplyComponents(const FVector& A, const FVector& B)
{
    return FVector(A.X * B.X, A.Y * B.Y, A.Z * B.Z);
}

FVector DivideComponents(const FVector& A, const FVector& B)
{
    // A zero scale cannot be undone, so that axis becomes 0 instead of infinity or NaN.
    const auto SafeDivide = [](float Value, float By) { return By == 0.0f ? 0.0f : Value / By; };
    return FVector(SafeDivide(A.X, B.X), SafeDivide(A.Y, B.Y), SafeDivide(A.Z, B.Z));
}
} // namespace

void USceneComponent::BindReflection(TClassBinder<USceneComponent>& B)
{
    VM_PROPERTY(B, AttachParent, EPropertyFlags::None);
    VM_PROPERTY(B, AttachSocketName, EPropertyFlags::None);
    VM_PROPERTY(B, AttachChildren, EPropertyFlags::Transient);
    VM_FUNCTION(B, GetAttachParent, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
}

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
    RelativeLocation = NewLocation;
    RelativeRotation = NewRotation;
}

FVector USceneComponent::GetComponentLocation() const
{
    if (!AttachParent)
    {
        return RelativeLocation;
    }
    // The offset is scaled, then rotated, then moved by the parent. With an unrotated parent at
    // (10, 0, 0) and scale 2, a relative location of (1, 0, 0) gives (12, 0, 0).
    const FVector ParentScaled = MultiplyComponents(AttachParent->GetComponentScale(), RelativeLocation);
    return AttachParent->GetComponentLocation() + AttachParent->GetComponentRotation().RotateVector(ParentScaled);
}

FRotator USceneComponent::GetComponentRotation() const
{
    return AttachParent ? RotationMath::Compose(RelativeRotation, AttachParent->GetComponentRotation())
                        : RelativeRotation;
}

// Scales multiply axis by axis up the chain, without regard to the rotations in between.
FVector USceneComponent::GetComponentScale() const
{
    return AttachParent ? MultiplyComponents(AttachParent->GetComponentScale(), RelativeScale3D) : RelativeScale3D;
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
    if (!AttachParent)
    {
        RelativeLocation = NewLocation;
        return;
    }
    // Undoes GetComponentLocation in reverse order: subtract, unrotate, divide. With the same
    // parent at (10, 0, 0) and scale 2, world (12, 0, 0) gives back (1, 0, 0). On an axis where
    // the parent's scale is 0 the result is 0, which puts the component level with the parent
    // there.
    const FVector Local = FRotationAxes::FromRotator(AttachParent->GetComponentRotation())
                              .UnrotateVector(NewLocation - AttachParent->GetComponentLocation());
    RelativeLocation = DivideComponents(Local, AttachParent->GetComponentScale());
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation)
{
    RelativeRotation =
        AttachParent ? RotationMath::Relative(NewRotation, AttachParent->GetComponentRotation()) : NewRotation;
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
    // The order of these two calls does not matter: both read only the parent's transform, and
    // each writes a different relative field.
    SetWorldLocation(NewLocation);
    SetWorldRotation(NewRotation);
}

FVector USceneComponent::GetForwardVector() const
{
    return GetComponentRotation().RotateVector(FVector::ForwardVector);
}

FVector USceneComponent::GetRightVector() const
{
    return GetComponentRotation().RotateVector(FVector::RightVector);
}

FVector USceneComponent::GetUpVector() const
{
    return GetComponentRotation().RotateVector(FVector::UpVector);
}

// Unlike AttachToComponent, this keeps the relative values as they are and treats a bad parent as
// a programming error. A null parent is accepted and leaves the component without one.
void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
    checkf(InParent != this, "%s is set up to attach to itself; pass another component", *GetName());
    // Attaching to a descendant would close a loop, and the recursive getters and IsAttachedTo
    // would then never finish.
    checkf(!InParent || !InParent->IsAttachedTo(this),
           "%s is set up to attach to its own descendant %s; attach the other way round", *GetName(),
           *InParent->GetName());
    SetParent(InParent, InSocketName);
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
                                        FName InSocketName)
{
    // Refused before anything changes, so on false the old attachment and transform still stand.
    if (!Parent || Parent == this || Parent->IsAttachedTo(this))
    {
        return false;
    }
    // These must be read before SetParent, because afterwards the getters go through the new
    // parent.
    const FVector WorldLocation = GetComponentLocation();
    const FRotator WorldRotation = GetComponentRotation();
    const FVector WorldScale = GetComponentScale();
    SetParent(Parent, InSocketName);

    // Each rule acts on its own field, and the conversions depend on the new parent only, so the
    // three switches do not affect each other. KeepRelative needs no work because SetParent did
    // not touch the values.
    switch (AttachmentRules.LocationRule)
    {
    case EAttachmentRule::KeepRelative:
        break;
    case EAttachmentRule::KeepWorld:
        SetWorldLocation(WorldLocation);
        break;
    case EAttachmentRule::SnapToTarget:
        RelativeLocation = FVector::ZeroVector;
        break;
    }
    switch (AttachmentRules.RotationRule)
    {
    case EAttachmentRule::KeepRelative:
        break;
    case EAttachmentRule::KeepWorld:
        SetWorldRotation(WorldRotation);
        break;
    case EAttachmentRule::SnapToTarget:
        RelativeRotation = FRotator::ZeroRotator;
        break;
    }
    switch (AttachmentRules.ScaleRule)
    {
    case EAttachmentRule::KeepRelative:
        break;
    case EAttachmentRule::KeepWorld:
        // A world scale of 6 under a parent scale of 2 is stored as 3.
        RelativeScale3D = DivideComponents(WorldScale, Parent->GetComponentScale());
        break;
    case EAttachmentRule::SnapToTarget:
        RelativeScale3D = FVector::OneVector;
        break;
    }
    return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
    if (!AttachParent)
    {
        return;
    }
    // Read while the parent link still exists; after SetParent the getters would return the bare
    // relative values.
    const FVector WorldLocation = GetComponentLocation();
    const FRotator WorldRotation = GetComponentRotation();
    const FVector WorldScale = GetComponentScale();
    SetParent(nullptr, NAME_None);
    if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
    {
        // Without a parent the relative fields are the world transform, so the saved values can be
        // stored directly. Fields not under KeepWorld keep their old numbers, which now count as
        // world values.
        RelativeLocation = WorldLocation;
    }
    if (DetachmentRules.RotationRule == EDetachmentRule::KeepWorld)
    {
        RelativeRotation = WorldRotation;
    }
    if (DetachmentRules.ScaleRule == EDetachmentRule::KeepWorld)
    {
        RelativeScale3D = WorldScale;
    }
}

bool USceneComponent::IsAttachedTo(const USceneComponent* Other) const
{
    // The walk starts at the parent, so a component does not count as attached to itself; callers
    // test that case separately.
    for (const USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
    {
        if (Parent == Other)
        {
            return true;
        }
    }
    return false;
}

void USceneComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
    Super::OnComponentDestroyed(bDestroyingHierarchy);
    // A copy is needed because each detach removes the child from AttachChildren, which would
    // disturb a loop over the array itself.
    const TArray<USceneComponent*> Children = AttachChildren;
    for (USceneComponent* Child : Children)
    {
        if (Child)
        {
            // Children keep their place in the world. This has to come before the component leaves
            // its own parent below, since their world transforms are worked out through it.
            Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
        }
    }
    SetParent(nullptr, NAME_None);
}

void USceneComponent::SetParent(USceneComponent* NewParent, FName InSocketName)
{
    // Leaving the old parent's list first means that a component is not listed under two parents.
    // Attaching again to the same parent removes and then adds it back.
    if (AttachParent)
    {
        AttachParent->AttachChildren.Remove(this);
    }
    AttachParent = NewParent;
    AttachSocketName = InSocketName;
    if (AttachParent)
    {
        AttachParent->AttachChildren.AddUnique(this);
    }
}
