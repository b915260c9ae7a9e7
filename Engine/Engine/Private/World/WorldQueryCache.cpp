#include "World/WorldQueryCache.h"

#include "CoreUObject/GarbageCollection.h"
#include "Engine/Components/BillboardComponent.h"
#include "Engine/Components/CapsuleComponent.h"
#include "Engine/Components/PrimitiveComponent.h"
#include "Engine/Components/SkeletalMeshComponent.h"
#include "Engine/GameFramework/Actor.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

namespace
{
/** Below this many places a walk over all of them is as quick as the grid. */
constexpr int32 MinGridPlaces = 64;

/** True when T keeps UPrimitiveComponent's GetCollisionBounds, which always answers false: no geometry. */
template <typename T>
constexpr bool TKeepsNoCollisionBounds =
    std::is_same_v<decltype(&T::GetCollisionBounds), decltype(&UPrimitiveComponent::GetCollisionBounds)>;

/**
 * True for a primitive of exactly one of the engine's classes without collision geometry: no sweep can hit it, so
 * the table leaves it out (a character's mesh, say). Only the exact class counts, as a subclass might add geometry.
 */
bool HasNoCollisionGeometry(const UPrimitiveComponent& Primitive)
{
    const UClass* Class = Primitive.GetClass();
    return (TKeepsNoCollisionBounds<USkeletalMeshComponent> && Class == USkeletalMeshComponent::StaticClass()) ||
           (TKeepsNoCollisionBounds<UCapsuleComponent> && Class == UCapsuleComponent::StaticClass()) ||
           (TKeepsNoCollisionBounds<UBillboardComponent> && Class == UBillboardComponent::StaticClass());
}
} // namespace

const TArray<AActor*>& FWorldQueryCache::GetActorsOfClass(const TArray<AActor*>& Actors, uint64 ActorsVersion,
                                                          UClass* Class)
{
    FClassView& View = ClassViews[Class];
    const uint64 Collections = GetGarbageCollectionCount();
    if (View.Stamp.ActorsVersion == ActorsVersion && View.Stamp.Collections == Collections)
    {
        return View.Actors;
    }
    View.Actors.Reset();
    // Actors are mostly of a few classes: the answer for the last class seen is kept, so IsA walks the class
    // chain once per run of actors of one class.
    const UClass* LastClass = nullptr;
    bool bLastMatches = false;
    for (AActor* Actor : Actors)
    {
        if (!Actor)
        {
            continue;
        }
        const UClass* ActorClass = Actor->GetClass();
        if (ActorClass != LastClass)
        {
            LastClass = ActorClass;
            bLastMatches = Actor->IsA(Class);
        }
        if (bLastMatches)
        {
            View.Actors.Add(Actor);
        }
    }
    View.Stamp = FStamp{ActorsVersion, Collections, 0};
    return View.Actors;
}

const TArray<FWorldQueryCache::FPrimitiveEntry>& FWorldQueryCache::GetPrimitives(const TArray<AActor*>& Actors,
                                                                                 uint64 ActorsVersion)
{
    const FStamp Now{ActorsVersion, GetGarbageCollectionCount(), ComponentsVersion};
    if (PrimitivesStamp.ActorsVersion == Now.ActorsVersion && PrimitivesStamp.Collections == Now.Collections &&
        PrimitivesStamp.Components == Now.Components)
    {
        return Primitives;
    }
    Primitives.Reset();
    for (AActor* Actor : Actors)
    {
        if (!Actor)
        {
            continue;
        }
        for (UActorComponent* Component : Actor->GetComponents())
        {
            UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
            if (Primitive && !HasNoCollisionGeometry(*Primitive))
            {
                const ECollisionChannel ObjectType = Primitive->GetCollisionObjectType();
                Primitives.Add(FPrimitiveEntry{Actor, Primitive, ObjectType,
                                               Primitive->GetCollisionResponseToChannel(ObjectType) == ECR_Ignore});
            }
        }
    }
    PrimitivesStamp = Now;
    return Primitives;
}

void FWorldQueryCache::BuildGrid(const TArray<UWorld::FActorPlace>& Places)
{
    bGridBuilt = true;
    bGridUsable = false;
    GridCellStarts.Reset();
    GridIndices.Reset();
    GridMarks.Reset();
    if (Places.Num() < MinGridPlaces)
    {
        return;
    }
    float MinX = Places[0].Location.X;
    float MaxX = MinX;
    float MinY = Places[0].Location.Y;
    float MaxY = MinY;
    for (const UWorld::FActorPlace& Place : Places)
    {
        MinX = std::min(MinX, Place.Location.X);
        MaxX = std::max(MaxX, Place.Location.X);
        MinY = std::min(MinY, Place.Location.Y);
        MaxY = std::max(MaxY, Place.Location.Y);
    }
    // About one place per cell were they spread evenly; the cell count stays near the place count either way.
    const double Span = std::max(static_cast<double>(MaxX) - MinX, static_cast<double>(MaxY) - MinY);
    const double PerSide = std::ceil(std::sqrt(static_cast<double>(Places.Num())));
    const double CellSize = Span / PerSide;
    if (!std::isfinite(Span) || !(CellSize > 0.0))
    {
        return;
    }
    GridMinX = MinX;
    GridMinY = MinY;
    GridInvCellSize = static_cast<float>(1.0 / CellSize);
    GridCellsX = static_cast<int32>(std::ceil((static_cast<double>(MaxX) - MinX) / CellSize)) + 1;
    GridCellsY = static_cast<int32>(std::ceil((static_cast<double>(MaxY) - MinY) / CellSize)) + 1;
    bGridUsable = true;

    const auto CellOf = [this](const FVector& Location) { return CellY(Location.Y) * GridCellsX + CellX(Location.X); };
    GridCellStarts.SetNum(GridCellsX * GridCellsY + 1);
    std::fill(GridCellStarts.begin(), GridCellStarts.end(), 0);
    for (const UWorld::FActorPlace& Place : Places)
    {
        ++GridCellStarts[CellOf(Place.Location) + 1];
    }
    for (int32 Cell = 1; Cell < GridCellStarts.Num(); ++Cell)
    {
        GridCellStarts[Cell] += GridCellStarts[Cell - 1];
    }
    // Filled in place order, so each cell's indices come out ascending.
    TArray<int32> Next = GridCellStarts;
    GridIndices.SetNum(Places.Num());
    GridMarks.SetNum((Places.Num() + 63) / 64);
    std::fill(GridMarks.begin(), GridMarks.end(), 0);
    for (int32 Index = 0; Index < Places.Num(); ++Index)
    {
        GridIndices[Next[CellOf(Places[Index].Location)]++] = Index;
    }
}

int32 FWorldQueryCache::CellX(float X) const
{
    const float Cell = (X - GridMinX) * GridInvCellSize;
    // NaN and places beyond the edges go to the edge cells; the caller's exact test turns them down.
    return Cell >= 0.0f ? std::min(static_cast<int32>(std::min(Cell, 1.0e9f)), GridCellsX - 1) : 0;
}

int32 FWorldQueryCache::CellY(float Y) const
{
    const float Cell = (Y - GridMinY) * GridInvCellSize;
    return Cell >= 0.0f ? std::min(static_cast<int32>(std::min(Cell, 1.0e9f)), GridCellsY - 1) : 0;
}

void FWorldQueryCache::FindPlacesInBox(const TArray<UWorld::FActorPlace>& Places, const FVector& Min,
                                       const FVector& Max, TArray<int32>& OutIndices)
{
    OutIndices.Reset();
    if (!bGridBuilt)
    {
        BuildGrid(Places);
    }
    // A box with NaN bounds gets every place, as a box larger than the grid does.
    const bool bBoundsUsable =
        !FMath::IsNaN(Min.X) && !FMath::IsNaN(Min.Y) && !FMath::IsNaN(Max.X) && !FMath::IsNaN(Max.Y);
    const auto TakeAll = [&]
    {
        OutIndices.SetNum(Places.Num());
        for (int32 Index = 0; Index < Places.Num(); ++Index)
        {
            OutIndices[Index] = Index;
        }
    };
    if (!bGridUsable || !bBoundsUsable)
    {
        TakeAll();
        return;
    }
    const int32 FirstX = CellX(Min.X);
    const int32 LastX = CellX(Max.X);
    const int32 FirstY = CellY(Min.Y);
    const int32 LastY = CellY(Max.Y);
    // A box over most of the places takes them all, already in order.
    int32 Count = 0;
    for (int32 Y = FirstY; Y <= LastY; ++Y)
    {
        Count += std::max(0, GridCellStarts[Y * GridCellsX + LastX + 1] - GridCellStarts[Y * GridCellsX + FirstX]);
    }
    if (Count * 2 > Places.Num())
    {
        TakeAll();
        return;
    }
    // The indices are marked, then read in order: cheaper than sorting the thousands a large box finds.
    OutIndices.Reserve(Count);
    int32 Lowest = Places.Num();
    int32 Highest = -1;
    for (int32 Y = FirstY; Y <= LastY; ++Y)
    {
        const int32 Row = Y * GridCellsX;
        for (int32 Index = GridCellStarts[Row + FirstX]; Index < GridCellStarts[Row + LastX + 1]; ++Index)
        {
            const int32 Place = GridIndices[Index];
            GridMarks[Place / 64] |= uint64{1} << (Place % 64);
            Lowest = std::min(Lowest, Place);
            Highest = std::max(Highest, Place);
        }
    }
    for (int32 Word = Lowest / 64; Word <= Highest / 64 && Highest >= 0; ++Word)
    {
        for (uint64 Bits = GridMarks[Word]; Bits != 0; Bits &= Bits - 1)
        {
            OutIndices.Add(Word * 64 + std::countr_zero(Bits));
        }
        GridMarks[Word] = 0;
    }
}
