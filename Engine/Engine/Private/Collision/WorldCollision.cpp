#include "Core/MathUtility.h"
#include "Engine/Collision/HitResult.h"
#include "Engine/Components/PrimitiveComponent.h"
#include "Engine/GameFramework/Actor.h"
#include "Engine/World/World.h"
#include "World/WorldQueryCache.h"

#include <algorithm>

namespace
{
/**
 * Where the segment Start + t·Delta (t in 0..1) first lies inside the box Center ± Extent: the slab test. False
 * when it misses; OutTime is 0 when Start is already inside.
 */
bool SegmentEntersBox(const FVector& Start, const FVector& Delta, const FVector& Center, const FVector& Extent,
                      float& OutTime)
{
    float Enter = 0.0f;
    float Exit = 1.0f;
    const float Starts[3] = {Start.X - Center.X, Start.Y - Center.Y, Start.Z - Center.Z};
    const float Deltas[3] = {Delta.X, Delta.Y, Delta.Z};
    const float Extents[3] = {Extent.X, Extent.Y, Extent.Z};
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        if (FMath::Abs(Deltas[Axis]) < SMALL_NUMBER)
        {
            if (FMath::Abs(Starts[Axis]) > Extents[Axis])
            {
                return false;
            }
            continue;
        }
        float Near = (-Extents[Axis] - Starts[Axis]) / Deltas[Axis];
        float Far = (Extents[Axis] - Starts[Axis]) / Deltas[Axis];
        if (Near > Far)
        {
            std::swap(Near, Far);
        }
        Enter = FMath::Max(Enter, Near);
        Exit = FMath::Min(Exit, Far);
        if (Enter > Exit)
        {
            return false;
        }
    }
    OutTime = Enter;
    return true;
}

FHitResult MakeHit(UPrimitiveComponent* Component, const FVector& Start, const FVector& End, float Time)
{
    FHitResult Hit(Time);
    Hit.TraceStart = Start;
    Hit.TraceEnd = End;
    Hit.Location = Start + (End - Start) * Time;
    Hit.ImpactPoint = Hit.Location;
    Hit.Distance = FVector::Dist(Start, Hit.Location);
    Hit.bStartPenetrating = Time <= 0.0f;
    Hit.Actor = Component->GetOwner();
    Hit.Component = Component;
    const ECollisionChannel Own = Component->GetCollisionObjectType();
    Hit.bBlockingHit = Component->GetCollisionResponseToChannel(Own) == ECR_Block;
    return Hit;
}
} // namespace

bool UWorld::SweepMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                                    const FRotator& Rot, const FCollisionObjectQueryParams& ObjectQueryParams,
                                    const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
    OutHits.Reset();
    const FVector ShapeExtent = CollisionShape.GetWorldBoundsExtent(Rot);
    const FVector Delta = End - Start;
    // The packed table holds each primitive's object type and own response, so most are passed over without
    // reading the component.
    const TArray<FWorldQueryCache::FPrimitiveEntry>& Primitives = QueryCache->GetPrimitives(Actors, ActorsVersion);
    constexpr int32 PrefetchDistance = 8;
    for (int32 Index = 0; Index < Primitives.Num(); ++Index)
    {
        // The components lie apart on the heap: asking for one a few entries ahead hides most of the wait.
        if (Index + PrefetchDistance < Primitives.Num() &&
            ObjectQueryParams.IsObjectTypeQueried(Primitives[Index + PrefetchDistance].ObjectType))
        {
            __builtin_prefetch(Primitives[Index + PrefetchDistance].Primitive);
        }
        const FWorldQueryCache::FPrimitiveEntry& Entry = Primitives[Index];
        // The primitive is read before its actor: most primitives without geometry are turned down there.
        FVector Center;
        FVector Extent;
        if (!ObjectQueryParams.IsObjectTypeQueried(Entry.ObjectType) || Entry.bIgnoresOwnType ||
            !IsValid(Entry.Primitive) || !Entry.Primitive->GetCollisionBounds(Center, Extent) ||
            !IsValid(Entry.Actor) || Params.IsIgnored(Entry.Actor))
        {
            continue;
        }
        float Time = 0.0f;
        if (SegmentEntersBox(Start, Delta, Center, Extent + ShapeExtent, Time))
        {
            OutHits.Add(MakeHit(Entry.Primitive, Start, End, Time));
        }
    }
    OutHits.StableSort([](const FHitResult& A, const FHitResult& B) { return A.Time < B.Time; });
    return OutHits.ContainsByPredicate([](const FHitResult& Hit) { return Hit.bBlockingHit; });
}
