/*
 * Wraps std::vector behind int32 indices, with INDEX_NONE as the answer of a search that finds
 * nothing. Element access, insertion, removal by index and Pop test their arguments with checkf
 * and stop the process on a bad one, while iterators and GetData go straight to the storage. The
 * searches are linear and share a few core methods: AddUnique, RemoveSingle and Contains rest on
 * Find, the predicate lookups on IndexOfByPredicate, and Remove on RemoveAll.
 */
#pragma once

#include "Core/CoreTypes.h"
#include "Core/Fatal.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

/**
 * The engine's dynamic array. Elements are contiguous; adding may move them, so pointers and references into
 * the array are invalidated by any addition or removal.
 */
template <typename T>
class TArray
{
public:
    using ElementType = T;
    using Iterator = typename std::vector<T>::iterator;
    using ConstIterator = typename std::vector<T>::const_iterator;

    TArray() = default;
    TArray(std::initializer_list<T> Init)
        : Items(Init)
    {
    }
    TArray(const T* Data, int32 Count)
        : Items(Data, Data + Count)
    {
    }

    int32 Num() const { return static_cast<int32>(Items.size()); }
    bool IsEmpty() const { return Items.empty(); }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }

    T& operator[](int32 Index)
    {
        CheckIndex(Index);
        return Items[static_cast<std::size_t>(Index)];
    }
    const T& operator[](int32 Index) const
    {
        CheckIndex(Index);
        return Items[static_cast<std::size_t>(Index)];
    }

    /* No bounds check applies through this pointer; the valid range is Num() elements, and it may
       be null when the array is empty. */
    T* GetData() { return Items.data(); }
    const T* GetData() const { return Items.data(); }

    /* Counts back from the end: with 5 elements, Last() is index 4 and Last(1) is index 3. On an
       empty array the index becomes -1, which the check in operator[] stops. */
    T& Last(int32 IndexFromEnd = 0) { return (*this)[Num() - 1 - IndexFromEnd]; }
    const T& Last(int32 IndexFromEnd = 0) const { return (*this)[Num() - 1 - IndexFromEnd]; }
    T& Top() { return Last(); }

    /** Appends Item and returns its index. */
    int32 Add(const T& Item)
    {
        Items.push_back(Item);
        return Num() - 1;
    }
    int32 Add(T&& Item)
    {
        Items.push_back(std::move(Item));
        return Num() - 1;
    }

    template <typename... ArgsType>
    int32 Emplace(ArgsType&&... Args)
    {
        Items.emplace_back(std::forward<ArgsType>(Args)...);
        return Num() - 1;
    }

    template <typename... ArgsType>
    T& Emplace_GetRef(ArgsType&&... Args)
    {
        return Items.emplace_back(std::forward<ArgsType>(Args)...);
    }

    /** Appends Item unless an equal element is present; returns the index of the element either way. */
    int32 AddUnique(const T& Item)
    {
        /* Scans the whole array in the worst case, so filling a large array this way takes
           quadratic time. */
        const int32 Existing = Find(Item);
        return Existing != INDEX_NONE ? Existing : Add(Item);
    }

    int32 AddDefaulted(int32 Count = 1)
    {
        /* Taken before the resize, so it is the index of the first new element: with 2 elements,
           AddDefaulted(3) returns 2 and fills 2..4. New elements are value-initialised, so numbers
           start at zero. */
        const int32 First = Num();
        Items.resize(Items.size() + static_cast<std::size_t>(Count));
        return First;
    }

    void Append(const TArray& Other) { Items.insert(Items.end(), Other.Items.begin(), Other.Items.end()); }
    void Append(std::initializer_list<T> Other) { Items.insert(Items.end(), Other.begin(), Other.end()); }

    void Insert(const T& Item, int32 Index)
    {
        /* Index may equal Num(), which appends; later elements shift up by one. */
        checkf(Index >= 0 && Index <= Num(), "insert index %d outside 0..%d", Index, Num());
        Items.insert(Items.begin() + Index, Item);
    }

    void RemoveAt(int32 Index, int32 Count = 1)
    {
        /* The range must lie wholly inside the array: with 5 elements, RemoveAt(3, 2) passes,
           while RemoveAt(4, 2) stops because 6 is greater than 5. */
        checkf(Index >= 0 && Count >= 0 && Index + Count <= Num(), "remove range %d+%d outside 0..%d", Index, Count,
               Num());
        Items.erase(Items.begin() + Index, Items.begin() + Index + Count);
    }

    /** Removes every element equal to Item, keeping the order of the rest; returns how many went. */
    int32 Remove(const T& Item)
    {
        return RemoveAll([&Item](const T& Element) { return Element == Item; });
    }

    /** Removes the first element equal to Item; returns 1 when one went. */
    int32 RemoveSingle(const T& Item)
    {
        const int32 Index = Find(Item);
        if (Index == INDEX_NONE)
        {
            return 0;
        }
        RemoveAt(Index);
        return 1;
    }

    template <typename PredicateType>
    int32 RemoveAll(PredicateType Predicate)
    {
        /* remove_if only moves the kept elements forward and returns where they end; the erase
           below is what shortens the array. Removing 2 from {1, 2, 3, 2} leaves {1, 3} and returns
           2. The count is taken first because the erase invalidates NewEnd. */
        const auto NewEnd = std::remove_if(Items.begin(), Items.end(), Predicate);
        const int32 Removed = static_cast<int32>(Items.end() - NewEnd);
        Items.erase(NewEnd, Items.end());
        return Removed;
    }

    T Pop()
    {
        checkf(!Items.empty(), "%s", "Pop on an empty array; test Num() first");
        /* Moved out before pop_back destroys the element, so types that can only be moved work
           too. */
        T Result = std::move(Items.back());
        Items.pop_back();
        return Result;
    }

    /* Clearing keeps the memory already reserved, and Slack can only raise that capacity, never
       shrink it. */
    void Empty(int32 Slack = 0)
    {
        Items.clear();
        if (Slack > 0)
        {
            Items.reserve(static_cast<std::size_t>(Slack));
        }
    }
    void Reset() { Items.clear(); }
    void Reserve(int32 Count) { Items.reserve(static_cast<std::size_t>(Count)); }
    /* Shrinking drops elements from the end; growing adds value-initialised ones. */
    void SetNum(int32 Count) { Items.resize(static_cast<std::size_t>(Count)); }

    int32 Find(const T& Item) const
    {
        const auto It = std::find(Items.begin(), Items.end(), Item);
        return It == Items.end() ? INDEX_NONE : static_cast<int32>(It - Items.begin());
    }
    bool Contains(const T& Item) const { return Find(Item) != INDEX_NONE; }

    template <typename PredicateType>
    int32 IndexOfByPredicate(PredicateType Predicate) const
    {
        const auto It = std::find_if(Items.begin(), Items.end(), Predicate);
        return It == Items.end() ? INDEX_NONE : static_cast<int32>(It - Items.begin());
    }

    template <typename PredicateType>
    T* FindByPredicate(PredicateType Predicate)
    {
        const int32 Index = IndexOfByPredicate(Predicate);
        /* Points into the array itself, so the caller can change the element but must not keep the
           pointer across an addition or removal. */
        return Index == INDEX_NONE ? nullptr : &Items[static_cast<std::size_t>(Index)];
    }

    template <typename PredicateType>
    const T* FindByPredicate(PredicateType Predicate) const
    {
        const int32 Index = IndexOfByPredicate(Predicate);
        return Index == INDEX_NONE ? nullptr : &Items[static_cast<std::size_t>(Index)];
    }

    template <typename PredicateType>
    bool ContainsByPredicate(PredicateType Predicate) const
    {
        return IndexOfByPredicate(Predicate) != INDEX_NONE;
    }

    /* Returns copies in their original order; this array is left unchanged. */
    template <typename PredicateType>
    TArray FilterByPredicate(PredicateType Predicate) const
    {
        TArray Result;
        for (const T& Item : Items)
        {
            if (Predicate(Item))
            {
                Result.Add(Item);
            }
        }
        return Result;
    }

    /* Equal elements may end up in any order; use StableSort where their order must survive. A
       predicate must be a strict ordering, true only when the first argument goes before the
       second, so "<" and not "<=". */
    void Sort() { std::sort(Items.begin(), Items.end()); }
    template <typename PredicateType>
    void Sort(PredicateType Predicate)
    {
        std::sort(Items.begin(), Items.end(), Predicate);
    }
    template <typename PredicateType>
    void StableSort(PredicateType Predicate)
    {
        std::stable_sort(Items.begin(), Items.end(), Predicate);
    }

    bool operator==(const TArray& Other) const { return Items == Other.Items; }

    /* These serve range-based for loops; adding or removing elements inside such a loop
       invalidates its iterators. */
    Iterator begin() { return Items.begin(); }
    Iterator end() { return Items.end(); }
    ConstIterator begin() const { return Items.begin(); }
    ConstIterator end() const { return Items.end(); }

private:
    void CheckIndex(int32 Index) const
    {
        /* For an empty array the message shows the range as 0..-1. */
        checkf(Index >= 0 && Index < Num(), "array index %d out of bounds 0..%d; test IsValidIndex first", Index,
               Num() - 1);
    }

    std::vector<T> Items;
};
