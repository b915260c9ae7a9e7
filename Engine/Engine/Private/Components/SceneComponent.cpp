/*
 * Stores a component's transform relative to its attach parent, derives the world transform on
 * demand and maintains the links between parent and children. Setters change relative values and
 * call NoteTransformChanged; GetWorldTransform then rebuilds its cache, going up the parent chain
 * as needed. World setters first convert into the parent's space. Attaching and detaching read the
 * world values before SetParent changes the links, then rewrite the relative values by rule. Loops
 * are refused before SetParent is called, because walks up the chain end only at a component
 * without a parent.
 */
#include "Engine/Components/SceneComponent.h"

#include "Components/RotationAxes.h"
#include "CoreUObject/Registration.h"

#include <cstring>

IMPLEMENT_CLASS(USceneComponent, "/Script/Engine")

namespace
{
FVector MultiplyComponents(const FVector& A, const FVector& B)
{
    return FVector(A.X * B.X, A.Y * B.Y, A.Z * B.Z);
}

/**
 * True when Value holds exactly the bits of NewValue: setting it again changes nothing, so world places need not be
 * worked out again (a resting character's movement sets its location every frame). Bits, not ==, so 0 and -0 differ.
 */
template <typename T>
bool IsSameValue(const T& Value, const T& NewValue)
{
    return std::memcmp(&Value, &NewValue, sizeof(T)) == 0;
}

FVector DivideComponents(const FVector& A, const FVector& B)
{
    // A zero scale would give infinity or NaN, so that axis becomes 0: (10, 5, 3) divided by (2,
    // 0, 1) is (5, 0, 3).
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

void USceneComponent::SetRelativeLocation(const FVector& NewLocation)
{
    if (IsSameValue(RelativeLocation, NewLocation))
    {
        return;
    }
    RelativeLocation = NewLocation;
    NoteTransformChanged();
}

void USceneComponent::SetRelativeRotation(const FRotator& NewRotation)
{
    if (IsSameValue(RelativeRotation, NewRotation))
    {
        return;
    }
    RelativeRotation = NewRotation;
    NoteTransformChanged();
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
    // Returns early only if both values are unchanged; otherwise one notification covers the pair.
    if (IsSameValue(RelativeLocation, NewLocation) && IsSameValue(RelativeRotation, NewRotation))
    {
        return;
    }
    RelativeLocation = NewLocation;
    RelativeRotation = NewRotation;
    NoteTransformChanged();
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale)
{
    if (IsSameValue(RelativeScale3D, NewScale))
    {
        return;
    }
    RelativeScale3D = NewScale;
    NoteTransformChanged();
}

const USceneComponent::FWorldTransform& USceneComponent::GetWorldTransform() const
{
    FWorldTransform& World = CachedWorldTransform;
    // The parent is compared as well as the epoch, so a result worked out under another parent is
    // not reused.
    if (World.Epoch == TransformEpoch && World.Parent == AttachParent)
    {
        return World;
    }
    if (!AttachParent)
    {
        World.Location = RelativeLocation;
        World.Rotation = RelativeRotation;
        World.Scale = RelativeScale3D;
    }
    else
    {
        // This recursion brings the ancestors up to date first and stops at the component without
        // a parent.
        const FWorldTransform& Parent = AttachParent->GetWorldTransform();
        // The offset is scaled, then rotated, then moved. With a parent at (100, 0, 0), scale 2
        // and yaw 90, a relative (10, 0, 0) becomes (20, 0, 0), then (0, 20, 0), and ends at (100,
        // 20, 0).
        World.Location =
            Parent.Location + Parent.Rotation.RotateVector(MultiplyComponents(Parent.Scale, RelativeLocation));
        World.Rotation = RotationMath::Compose(RelativeRotation, Parent.Rotation);
        // Scales multiply axis by axis, without regard to the rotation between child and parent.
        World.Scale = MultiplyComponents(Parent.Scale, RelativeScale3D);
    }
    World.Epoch = TransformEpoch;
    World.Parent = AttachParent;
    return World;
}

FVector USceneComponent::GetComponentLocation() const
{
    return GetWorldTransform().Location;
}

FRotator USceneComponent::GetComponentRotation() const
{
    return GetWorldTransform().Rotation;
}

FVector USceneComponent::GetComponentScale() const
{
    return GetWorldTransform().Scale;
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
    if (!AttachParent)
    {
        SetRelativeLocation(NewLocation);
        return;
    }
    // Runs GetWorldTransform's steps backwards. With that parent at (100, 0, 0), scale 2 and yaw
    // 90, a target of (100, 20, 0) gives (0, 20, 0), then (20, 0, 0), and a relative (10, 0, 0)
    // after the division.
    const FVector Local = FRotationAxes::FromRotator(AttachParent->GetComponentRotation())
                              .UnrotateVector(NewLocation - AttachParent->GetComponentLocation());
    SetRelativeLocation(DivideComponents(Local, AttachParent->GetComponentScale()));
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation)
{
    SetRelativeRotation(AttachParent ? RotationMath::Relative(NewRotation, AttachParent->GetComponentRotation())
                                     : NewRotation);
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
    // Either order gives the same result, since both conversions depend on the parent and not on
    // this component's own transform.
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

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
    // Attaching to itself or to a descendant would close a loop, and both IsAttachedTo and
    // GetWorldTransform would then never reach an end.
    checkf(InParent != this, "%s is set up to attach to itself; pass another component", *GetName());
    checkf(!InParent || !InParent->IsAttachedTo(this),
           "%s is set up to attach to its own descendant %s; attach the other way round", *GetName(),
           *InParent->GetName());
    // The relative values stay as they are and now count from the new parent, so the world place
    // can change.
    SetParent(InParent, InSocketName);
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
                                        FName InSocketName)
{
    // Refuses the same loops as SetupAttachment, and a null parent too, but reports them by
    // returning false with nothing changed.
    if (!Parent || Parent == this || Parent->IsAttachedTo(this))
    {
        return false;
    }
    // Read before SetParent, because afterwards the getters would answer in terms of the new
    // parent.
    const FVector WorldLocation = GetComponentLocation();
    const FRotator WorldRotation = GetComponentRotation();
    const FVector WorldScale = GetComponentScale();
    SetParent(Parent, InSocketName);

    switch (AttachmentRules.LocationRule)
    {
    case EAttachmentRule::KeepRelative:
        break;
    case EAttachmentRule::KeepWorld:
        SetWorldLocation(WorldLocation);
        break;
    case EAttachmentRule::SnapToTarget:
        // Written straight to the field; the NoteTransformChanged call at the end covers this and
        // the other direct writes.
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
        // A world scale of 3 under a parent scaled by 2 is kept as a relative 1.5.
        RelativeScale3D = DivideComponents(WorldScale, Parent->GetComponentScale());
        break;
    case EAttachmentRule::SnapToTarget:
        RelativeScale3D = FVector::OneVector;
        break;
    }
    NoteTransformChanged();
    return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
    if (!AttachParent)
    {
        return;
    }
    const FVector WorldLocation = GetComponentLocation();
    const FRotator WorldRotation = GetComponentRotation();
    const FVector WorldScale = GetComponentScale();
    SetParent(nullptr, NAME_None);
    if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
    {
        // Without a parent, relative and world values are the same, so the captured values are
        // stored unconverted. A part whose rule is not KeepWorld keeps its old relative value,
        // which now counts as a world value.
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
    NoteTransformChanged();
}

bool USceneComponent::IsAttachedTo(const USceneComponent* Other) const
{
    // Starts at the parent, so a component does not count as attached to itself; a null Other
    // gives false.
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
            // Children outlive this component and keep their world place, whatever
            // bDestroyingHierarchy says.
            Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
        }
    }
    // Comes after the children are detached, since their world transforms are still worked out
    // through this component and its parent.
    SetParent(nullptr, NAME_None);
}

void USceneComponent::SetParent(USceneComponent* NewParent, FName InSocketName)
{
    // The old parent's list is updated first, so a component is never listed under two parents.
    // Attaching again to the same parent moves it to the end of that list.
    if (AttachParent)
    {
        AttachParent->AttachChildren.Remove(this);
    }
    AttachParent = NewParent;
    AttachSocketName = InSocketName;
    NoteTransformChanged();
    if (AttachParent)
    {
        AttachParent->AttachChildren.AddUnique(this);
    }
}
