#pragma once

#include "Core/CoreTypes.h"

#include <vector>

class UObject;
class UClass;

/**
 * Receives the object references of one object during a collection. A reflected reference to a destroyed
 * object is cleared to null, so reflected pointers never dangle.
 */
class FReferenceCollector
{
public:
    /** A reference the collector may rewrite: kept when alive, set to null when the object is destroyed. */
    void AddReferencedObject(UObject*& Object);
    template <typename T>
    void AddReferencedObject(T*& Object)
    {
        UObject* AsObject = Object;
        AddReferencedObject(AsObject);
        if (!AsObject)
        {
            Object = nullptr;
        }
    }
    /**
     * A reference that is never cleared (an object's outer): keeps the object in memory even once it is
     * destroyed, so whatever reads through it (GetPathName, GetTypedOuter) stays sound.
     */
    void AddStableReference(UObject* Object);

private:
    friend class FGarbageCollector;
    friend class UStruct;

    void Mark(UObject* Object);
    /**
     * AddReferencedObject for a reference that stays where it is until the collection ends (a member of a live
     * object): the object is fetched now and looked at a few references later, so cache misses overlap.
     */
    void AddReferencedObjectLater(UObject** Reference);
    /** Handles the oldest reference waiting in AddReferencedObjectLater; false when none waits. */
    bool HandleOldestLater();

    /**
     * A reached object with its outer and class, read when it was marked (its memory was at hand then), so the
     * visit need not touch an object that holds no references.
     */
    struct FReached
    {
        UObject* Object = nullptr;
        UObject* Outer = nullptr;
        const UClass* Class = nullptr;
    };

    static constexpr uint32 MaxLater = 64;
    /** Every object reached so far, in the order reached; the collector visits them in that order. */
    std::vector<FReached>* Pending = nullptr;
    /** One bit per object slot: reached by this collection. */
    std::vector<uint64>* Marks = nullptr;
    UObject** Later[MaxLater] = {};
    uint32 FirstLater = 0;
    uint32 NumLater = 0;
};

/**
 * Frees every object not reachable from the root set. Reachability runs through outers, reflected object
 * references (in members, structures and containers) and AddReferencedObjects; objects made while a collection
 * runs survive it. Unreachable objects go in three steps, so none is read after it is freed: every one gets
 * BeginDestroy, then every one leaves the name index and the object array (weak pointers read null from here),
 * and only then are they all deleted. Game thread only; not re-entrant. Returns the number of objects freed.
 */
int32 CollectGarbage();

/** True while CollectGarbage runs (objects made now are kept). */
bool IsGarbageCollecting();

/**
 * The collections run so far. A cache of raw object pointers compares it: a collection nulls references to
 * destroyed objects and frees them.
 */
uint64 GetGarbageCollectionCount();
