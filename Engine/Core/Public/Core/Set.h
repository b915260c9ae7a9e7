/*
 * Keeps the elements in an array, which gives the order, beside a hash map from each element to
 * its array position, which answers lookups. Every change must leave the two in agreement: adding
 * extends both, while copying and removal rebuild the map from the array.
 */
#pragma once

#include "Core/Array.h"
#include "Core/HashCombine.h"

#include <unordered_map>

/** Hash set keyed through GetTypeHash and operator==; iteration follows insertion order. */
template <typename ElementType>
class TSet
{
public:
    TSet() = default;
    TSet(std::initializer_list<ElementType> Init)
    {
        for (const ElementType& Element : Init)
        {
            Add(Element);
        }
    }
    TSet(const TSet& Other)
        : Elements(Other.Elements)
    {
        RebuildIndex();
    }
    TSet& operator=(const TSet& Other)
    {
        if (this != &Other)
        {
            Elements = Other.Elements;
            RebuildIndex();
        }
        return *this;
    }

    int32 Num() const { return Elements.Num(); }
    bool IsEmpty() const { return Elements.IsEmpty(); }

    /** Adds Element unless an equal one is present; bIsAlreadyInSet tells which happened. */
    void Add(const ElementType& Element, bool* bIsAlreadyInSet = nullptr)
    {
        const bool bPresent = Contains(Element);
        if (bIsAlreadyInSet)
        {
            *bIsAlreadyInSet = bPresent;
        }
        if (!bPresent)
        {
            /* Elements.Add returns the new element's position, which becomes the map's value. */
            Index.emplace(Element, Elements.Add(Element));
        }
    }

    bool Contains(const ElementType& Element) const { return Index.find(Element) != Index.end(); }

    /* Returns 1 when an equal element was removed, otherwise 0. The rebuild makes a successful
       removal linear in the set's size. */
    int32 Remove(const ElementType& Element)
    {
        const auto It = Index.find(Element);
        if (It == Index.end())
        {
            return 0;
        }
        Elements.RemoveAt(It->second);
        /* Later elements have moved down: removing B from A, B, C takes C from position 2 to 1, so
           its stored position is stale. */
        RebuildIndex();
        return 1;
    }

    void Empty()
    {
        Elements.Empty();
        Index.clear();
    }

    TArray<ElementType> Array() const { return Elements; }

    auto begin() const { return Elements.begin(); }
    auto end() const { return Elements.end(); }

private:
    void RebuildIndex()
    {
        /* Clearing comes first because emplace leaves an existing key's old position untouched. */
        Index.clear();
        for (int32 I = 0; I < Elements.Num(); ++I)
        {
            Index.emplace(Elements[I], I);
        }
    }

    TArray<ElementType> Elements;
    std::unordered_map<ElementType, int32, FTypeHasher> Index;
};
