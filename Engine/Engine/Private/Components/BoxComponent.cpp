/*
 * Implements a box volume that refreshes its overlaps on each tick. The extent is a half size per
 * axis, scaled by the component's world scale and compared with a point's offset along the box's
 * world axes. Those axes are cached by rotation, while location and scale are read anew for each
 * test.
 */
#include "Engine/Components/BoxComponent.h"

#include "CoreUObject/Registration.h"
#include "Engine/Collision/CollisionShape.h"

IMPLEMENT_CLASS(UBoxComponent, "/Script/Engine")

namespace
{
FVector AbsComponents(const FVector& V)
{
    return FVector(FMath::Abs(V.X), FMath::Abs(V.Y), FMath::Abs(V.Z));
}
} // namespace

void UBoxComponent::BindReflection(TClassBinder<UBoxComponent>& B)
{
    VM_PROPERTY(B, BoxExtent, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_FUNCTION(B, SetBoxExtent, EFunctionFlags::BlueprintCallable, "InBoxExtent");
    VM_FUNCTION(B, GetUnscaledBoxExtent, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, GetScaledBoxExtent, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
}

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // UpdateOverlaps is driven from TickComponent, so without ticking no overlap events would come
    // from this box.
    PrimaryComponentTick.bCanEverTick = true;
    // A trigger volume: dynamic, and only overlaps.
    SetCollisionObjectType(ECC_WorldDynamic);
    // Replaces the blocking response that the primitive base constructor set on each channel.
    SetCollisionResponseToAllChannels(ECR_Overlap);
}

void UBoxComponent::SetBoxExtent(const FVector& InBoxExtent)
{
    // Signs are dropped because a negative extent could never pass the tests in IsLocationInside:
    // (-50, 20, 10) is stored as (50, 20, 10).
    BoxExtent = AbsComponents(InBoxExtent);
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
    // A mirrored scale must not turn the extent negative either: extent 50 with scale -2 gives
    // 100.
    const FVector Scale = AbsComponents(GetComponentScale());
    return FVector(BoxExtent.X * Scale.X, BoxExtent.Y * Scale.Y, BoxExtent.Z * Scale.Z);
}

const UBoxComponent::FBoxAxes& UBoxComponent::GetWorldAxes() const
{
    const FRotator Rotation = GetComponentRotation();
    if (!CachedAxes.bValid || !(CachedAxes.Rotation == Rotation))
    {
        CachedAxes.Rotation = Rotation;
        CachedAxes.Axes[0] = Rotation.RotateVector(FVector::ForwardVector);
        CachedAxes.Axes[1] = Rotation.RotateVector(FVector::RightVector);
        CachedAxes.Axes[2] = Rotation.RotateVector(FVector::UpVector);
        CachedAxes.bValid = true;
    }
    return CachedAxes;
}

bool UBoxComponent::IsLocationInside(const FVector& WorldLocation) const
{
    // The offset is measured along the box's own axes: a rotation's inverse is its transpose.
    const FBoxAxes& World = GetWorldAxes();
    const FVector Offset = WorldLocation - GetComponentLocation();
    const FVector Extent = GetScaledBoxExtent();
    // The operator | is the dot product, and points on a face count as inside. For a box with
    // extent (100, 10, 10) turned 90 degrees in yaw, an offset of (0, 50, 0) measures 50 along the
    // first axis and 0 along the others, so it is inside.
    return FMath::Abs(Offset | World.Axes[0]) <= Extent.X && FMath::Abs(Offset | World.Axes[1]) <= Extent.Y &&
           FMath::Abs(Offset | World.Axes[2]) <= Extent.Z;
}

bool UBoxComponent::GetCollisionBounds(FVector& OutCenter, FVector& OutHalfExtent) const
{
    OutCenter = GetComponentLocation();
    OutHalfExtent = FCollisionShape::MakeBox(GetScaledBoxExtent()).GetWorldBoundsExtent(GetComponentRotation());
    return true;
}

void UBoxComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    UpdateOverlaps();
}
