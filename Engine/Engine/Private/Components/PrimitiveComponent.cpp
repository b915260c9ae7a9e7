/*
 * Keeps collision settings per channel and tracks which actors are inside the component,
 * broadcasting when that set changes. An actor is judged by one point, its location; the base
 * volume contains nothing, so subclasses supply IsLocationInside or an oriented box.
 * UpdateOverlaps compares the actors found now with the stored set, whereas GetOverlappingActors
 * and IsOverlappingActor test afresh and do not consult it. Accepted collision changes are also
 * reported to FWorldQueryCache.
 */
#include "Engine/Components/PrimitiveComponent.h"

#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/Actor.h"
#include "Engine/World/World.h"
#include "World/WorldQueryCache.h"

#include <unordered_set>

IMPLEMENT_CLASS(UPrimitiveComponent, "/Script/Engine")
IMPLEMENT_DELEGATE_SIGNATURE(FComponentBeginOverlapSignature, "/Script/Engine")
IMPLEMENT_DELEGATE_SIGNATURE(FComponentEndOverlapSignature, "/Script/Engine")

void UPrimitiveComponent::BindReflection(TClassBinder<UPrimitiveComponent>& B)
{
    VM_PROPERTY(B, OnComponentBeginOverlap, EPropertyFlags::BlueprintAssignable);
    VM_PROPERTY(B, OnComponentEndOverlap, EPropertyFlags::BlueprintAssignable);
    VM_FUNCTION(B, GetOverlappingActors, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure,
                "OverlappingActors", "ClassFilter");
    VM_FUNCTION(B, IsOverlappingActor, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure, "Other");
    VM_FUNCTION(B, SetCollisionResponseToChannel, EFunctionFlags::BlueprintCallable, "Channel", "NewResponse");
    VM_FUNCTION(B, GetCollisionResponseToChannel, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure,
                "Channel");
    VM_FUNCTION(B, GetNumMaterials, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, GetMaterial, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure, "ElementIndex");
    VM_FUNCTION(B, SetMaterial, EFunctionFlags::BlueprintCallable, "ElementIndex", "Material");
}

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // Blocking is the starting response; subclass constructors run later and may replace it, as
    // the box does.
    SetCollisionResponseToAllChannels(ECR_Block);
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
    // Out-of-range channels are ignored, so ObjectType keeps its last valid value and the query
    // cache is not notified.
    if (Channel < ECC_MAX)
    {
        ObjectType = Channel;
        FWorldQueryCache::NoteComponentsChanged();
    }
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
    // An invalid channel reads as ignore instead of indexing past the response array.
    return Channel < ECC_MAX ? static_cast<ECollisionResponse>(CollisionResponses[Channel]) : ECR_Ignore;
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
    if (Channel < ECC_MAX && NewResponse < ECR_MAX)
    {
        CollisionResponses[Channel] = NewResponse;
        FWorldQueryCache::NoteComponentsChanged();
    }
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
    if (NewResponse < ECR_MAX)
    {
        for (uint8& Response : CollisionResponses)
        {
            Response = NewResponse;
        }
        FWorldQueryCache::NoteComponentsChanged();
    }
}

bool UPrimitiveComponent::GetCollisionBounds(FVector&, FVector&) const
{
    // False tells the caller there are no bounds; the out parameters are left untouched.
    return false;
}

UMaterialInterface* UPrimitiveComponent::GetMaterial(int32) const
{
    return nullptr;
}

void UPrimitiveComponent::SetMaterial(int32, UMaterialInterface*) {}

bool UPrimitiveComponent::IsLocationInside(const FVector&) const
{
    return false;
}

bool UPrimitiveComponent::GetOrientedBox(FOrientedBox&) const
{
    // False makes FindOverlapsNow test each actor place with IsLocationInside.
    return false;
}

bool UPrimitiveComponent::CanOverlap(const AActor* Other) const
{
    // Validity comes first because the later terms dereference Other, and the point test comes
    // last, once the cheaper checks have passed.
    return IsValid(Other) && Other != GetOwner() && Other->GetRootComponent() != nullptr &&
           IsLocationInside(Other->GetActorLocation());
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OutOverlappingActors,
                                               TSubclassOf<AActor> ClassFilter) const
{
    // Emptied before the world check, so a caller without a world gets an empty list and not its
    // old contents.
    OutOverlappingActors.Reset();
    const UWorld* World = GetWorld();
    if (World == nullptr)
    {
        return;
    }
    UClass* FilterClass = ClassFilter.Get();
    for (AActor* Actor : World->GetActors())
    {
        // A null filter accepts actors of each class.
        if ((FilterClass == nullptr || Actor->IsA(FilterClass)) && CanOverlap(Actor))
        {
            OutOverlappingActors.Add(Actor);
        }
    }
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
    return CanOverlap(Other);
}

void UPrimitiveComponent::UpdateOverlaps()
{
    // Stored actors whose weak pointers no longer resolve are dropped here, so they get no end
    // event.
    TArray<AActor*> Previous;
    for (const TWeakObjectPtr<AActor>& Weak : OverlappingActors)
    {
        if (AActor* Actor = Weak.Get())
        {
            Previous.Add(Actor);
        }
    }
    TArray<AActor*> Current;
    FindOverlapsNow(Current);
    // Most frames nothing enters or leaves: the two lists are then equal and nothing is hashed.
    TArray<AActor*> Left;
    TArray<AActor*> Entered;
    // This comparison depends on order. The same actors in another order count as different, but
    // CompareBySets then finds nobody left or entered, so no event is sent.
    const bool bSameActors = Previous == Current;
    if (!bSameActors)
    {
        CompareBySets(Previous, Current, Left, Entered);
    }

    // The new set is stored before any handler runs, so a handler that asks sees the state being reported.
    if (!bSameActors || Previous.Num() != OverlappingActors.Num())
    {
        // Also reached when the lists match but some weak pointers have died: three stored entries
        // of which two resolve are rewritten as two.
        OverlappingActors.Reset();
        for (AActor* Actor : Current)
        {
            OverlappingActors.Add(Actor);
        }
    }

    // End events go out before begin events.
    for (AActor* Actor : Left)
    {
        // Checked for each actor because an earlier handler may have destroyed it.
        if (IsValid(Actor))
        {
            // The other component is the actor's root, or null if that root is not a primitive.
            OnComponentEndOverlap.Broadcast(this, Actor, Cast<UPrimitiveComponent>(Actor->GetRootComponent()), 0);
        }
    }
    // Overlaps come from a point test and not from a sweep, so begin events carry an empty hit
    // result.
    const FHitResult NoSweep;
    for (AActor* Actor : Entered)
    {
        if (IsValid(Actor))
        {
            OnComponentBeginOverlap.Broadcast(this, Actor, Cast<UPrimitiveComponent>(Actor->GetRootComponent()), 0,
                                              false, NoSweep);
        }
    }
}

// Collects the actors inside the volume. With an oriented box the world first narrows the places
// to those near it; otherwise each place is tested.
void UPrimitiveComponent::FindOverlapsNow(TArray<AActor*>& OutCurrent) const
{
    const UWorld* World = GetWorld();
    if (World == nullptr)
    {
        return;
    }
    // The table's place is the actor's location now, and only actors with a root are in it.
    const TArray<UWorld::FActorPlace>& Places = World->GetActorPlaces();
    // Shared by both paths, it applies the same owner and validity rules as CanOverlap.
    const auto Consider = [&](const UWorld::FActorPlace& Place, bool bInVolume)
    {
        if (bInVolume && IsValid(Place.Actor) && Place.Actor != GetOwner())
        {
            OutCurrent.Add(Place.Actor);
        }
    };
    FOrientedBox Box;
    if (!GetOrientedBox(Box))
    {
        for (const UWorld::FActorPlace& Place : Places)
        {
            Consider(Place, IsLocationInside(Place.Location));
        }
        return;
    }
    // The box's axis-aligned bounds, grown a little so rounding never leaves out a place the exact test accepts.
    const auto Abs = [](const FVector& V) { return FVector(FMath::Abs(V.X), FMath::Abs(V.Y), FMath::Abs(V.Z)); };
    // Each world axis adds up the share of the three box axes along it. For extent (100, 100, 10)
    // at 45 degrees of yaw, X is 70.7 + 70.7 = 141.4, which grows to about 143.8 with the margin.
    const FVector Reach =
        (Abs(Box.Axes[0]) * Box.Extent.X + Abs(Box.Axes[1]) * Box.Extent.Y + Abs(Box.Axes[2]) * Box.Extent.Z) * 1.01f +
        FVector::OneVector;
    TArray<int32> Near;
    World->FindActorPlacesInBox(Box.Center - Reach, Box.Center + Reach, Near);
    // Near holds indices into Places. The lookup may return places outside the turned box, so
    // Contains makes the decision.
    for (const int32 Index : Near)
    {
        Consider(Places[Index], Box.Contains(Places[Index].Location));
    }
}

void UPrimitiveComponent::CompareBySets(const TArray<AActor*>& Previous, const TArray<AActor*>& Current,
                                        TArray<AActor*>& OutLeft, TArray<AActor*>& OutEntered)
{
    // Hash sets avoid comparing each pair, while the loops walk the arrays so that the output
    // keeps their order. Previous {A, B} and Current {B, C} give A as left and C as entered.
    const std::unordered_set<const AActor*> CurrentSet(Current.begin(), Current.end());
    const std::unordered_set<const AActor*> PreviousSet(Previous.begin(), Previous.end());
    for (AActor* Actor : Previous)
    {
        if (!CurrentSet.contains(Actor))
        {
            OutLeft.Add(Actor);
        }
    }
    for (AActor* Actor : Current)
    {
        if (!PreviousSet.contains(Actor))
        {
            OutEntered.Add(Actor);
        }
    }
}

void UPrimitiveComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    // Cleared without end events. If updates run again later, actors still inside are reported as
    // entered once more.
    OverlappingActors.Reset();
    Super::EndPlay(EndPlayReason);
}
