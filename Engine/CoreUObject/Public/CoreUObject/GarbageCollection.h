#pragma once

#include "Core/CoreTypes.h"

#include <vector>

class UObject;

/**
 * Receives the object references of one object during a collection. A reference to a destroyed object is
 * cleared to null, so reflected pointers never dangle.
 */
class FReferenceCollector
{
public:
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
    /** A reference that must not be cleared (an outer): keeps the object reachable. */
    void AddStableReference(UObject* Object);

private:
    friend class FGarbageCollector;
    std::vector<UObject*>* Pending = nullptr;
};

/**
 * Frees every object not reachable from the root set. Reachability runs through outers, reflected object
 * references (in members, structures and containers) and AddReferencedObjects. Game thread only.
 * Returns the number of objects freed.
 */
int32 CollectGarbage();
