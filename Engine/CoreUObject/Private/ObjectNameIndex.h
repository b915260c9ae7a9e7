#pragma once

#include "Core/Name.h"

#include <unordered_map>
#include <vector>

class UObject;

/** Finds objects by (outer, name) without walking every object. */
class FObjectNameIndex
{
public:
    static FObjectNameIndex& Get();

    void Add(UObject* Object);
    void Remove(UObject* Object);
    /** The objects named Name directly inside Outer (null for top-level objects such as packages). */
    std::vector<UObject*> Find(const UObject* Outer, FName Name) const;

private:
    static uint64 KeyOf(const UObject* Outer, FName Name);

    std::unordered_multimap<uint64, UObject*> Objects;
};
