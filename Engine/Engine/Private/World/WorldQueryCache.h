#pragma once

#include "Core/Array.h"
#include "Engine/World/EngineTypes.h"
#include "Engine/World/World.h"

#include <unordered_map>

class UPrimitiveComponent;

/**
 * Packed views of a world's actors for the queries that would otherwise visit every actor and component on each
 * call: the actors of a class, the primitive components with their collision settings, and a grid of the actors'
 * places. A view is worked out again when the world's actor list changes, a collection ran, or (for primitives) an
 * actor gains or loses a component or a primitive's collision settings change; otherwise a query reads the packed table
 * only. Views keep the world's order (spawn order, then component order), so the queries' results keep theirs.
 */
class FWorldQueryCache
{
public:
    /** A primitive component of an actor of the world, with what a sweep filters on. */
    struct FPrimitiveEntry
    {
        AActor* Actor = nullptr;
        UPrimitiveComponent* Primitive = nullptr;
        ECollisionChannel ObjectType = ECC_WorldStatic;
        /** The primitive ignores its own object type, so sweeps skip it. */
        bool bIgnoresOwnType = false;
    };

    /** Call when an actor gains or loses a component or a primitive's object type or responses change. */
    static void NoteComponentsChanged() { ++ComponentsVersion; }

    /** The actors of Actors (version ActorsVersion) whose class is Class or a subclass of it, in their order. */
    const TArray<AActor*>& GetActorsOfClass(const TArray<AActor*>& Actors, uint64 ActorsVersion, UClass* Class);
    /**
     * The primitive components of the non-null actors of Actors (version ActorsVersion) that may have collision
     * geometry, in world order.
     */
    const TArray<FPrimitiveEntry>& GetPrimitives(const TArray<AActor*>& Actors, uint64 ActorsVersion);

    /** Call when the world's table of places was worked out again: the grid is then built anew when asked. */
    void NotePlacesChanged() { bGridBuilt = false; }
    /** UWorld::FindActorPlacesInBox over Places, the world's current table. */
    void FindPlacesInBox(const TArray<UWorld::FActorPlace>& Places, const FVector& Min, const FVector& Max,
                         TArray<int32>& OutIndices);

private:
    void BuildGrid(const TArray<UWorld::FActorPlace>& Places);
    /** The grid column of X and row of Y, clamped to the grid. */
    int32 CellX(float X) const;
    int32 CellY(float Y) const;

    /** What a view was worked out for. */
    struct FStamp
    {
        uint64 ActorsVersion = 0;
        uint64 Collections = 0;
        uint64 Components = 0;
    };
    struct FClassView
    {
        FStamp Stamp;
        TArray<AActor*> Actors;
    };

    static inline uint64 ComponentsVersion = 1;

    std::unordered_map<const UClass*, FClassView> ClassViews;
    /**
     * The places in square cells of the ground plane (X, Y; height is left to the caller's exact test): the
     * indices of cell C are GridIndices[GridCellStarts[C]] up to GridCellStarts[C + 1], ascending. Unusable (every
     * place is a candidate) for few places or places too far apart to grid.
     */
    bool bGridBuilt = false;
    bool bGridUsable = false;
    float GridMinX = 0.0f;
    float GridMinY = 0.0f;
    float GridInvCellSize = 0.0f;
    int32 GridCellsX = 0;
    int32 GridCellsY = 0;
    TArray<int32> GridCellStarts;
    TArray<int32> GridIndices;
    /** One bit per place, all clear between queries: a query marks its candidates, then reads them in order. */
    TArray<uint64> GridMarks;

    FStamp PrimitivesStamp;
    TArray<FPrimitiveEntry> Primitives;
};
