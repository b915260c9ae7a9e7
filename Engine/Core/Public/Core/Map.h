#pragma once

#include "Core/Array.h"
#include "Core/HashCombine.h"

#include <unordered_map>
#include <utility>

/** A key and its value, as TMap stores and iterates them. */
template <typename KeyType, typename ValueType>
struct TPair
{
    KeyType Key;
    ValueType Value;

    bool operator==(const TPair& Other) const { return Key == Other.Key && Value == Other.Value; }
};

/**
 * Hash map keyed through GetTypeHash and operator==. Iteration follows insertion order; removal keeps the
 * order of the remaining pairs. Adding may move the pairs, so pointers returned by Find are invalidated by the
 * next addition or removal.
 */
template <typename KeyType, typename ValueType>
class TMap
{
public:
    using PairType = TPair<KeyType, ValueType>;

    TMap() = default;
    TMap(std::initializer_list<PairType> Init)
    {
        for (const PairType& Pair : Init)
        {
            Add(Pair.Key, Pair.Value);
        }
    }
    TMap(const TMap& Other)
        : Pairs(Other.Pairs)
        , Index(Other.Index)
    {
    }
    TMap(TMap&& Other) noexcept
        : Pairs(std::move(Other.Pairs))
    {
        RebuildIndex();
        Other.Index.clear();
    }
    TMap& operator=(const TMap& Other)
    {
        if (this != &Other)
        {
            Pairs = Other.Pairs;
            Index = Other.Index;
        }
        return *this;
    }
    TMap& operator=(TMap&& Other) noexcept
    {
        Pairs = std::move(Other.Pairs);
        RebuildIndex();
        Other.Index.clear();
        return *this;
    }

    int32 Num() const { return Pairs.Num(); }
    bool IsEmpty() const { return Pairs.IsEmpty(); }

    /** Sets the value of Key, adding the pair when Key is new; returns the stored value. */
    ValueType& Add(const KeyType& Key, const ValueType& Value)
    {
        if (ValueType* Existing = Find(Key))
        {
            *Existing = Value;
            return *Existing;
        }
        return AddNew(Key, Value);
    }
    ValueType& Add(const KeyType& Key) { return Add(Key, ValueType()); }
    ValueType& Emplace(const KeyType& Key, ValueType Value) { return Add(Key, std::move(Value)); }

    ValueType& FindOrAdd(const KeyType& Key)
    {
        if (ValueType* Existing = Find(Key))
        {
            return *Existing;
        }
        return AddNew(Key, ValueType());
    }

    ValueType* Find(const KeyType& Key)
    {
        const auto It = Index.find(Key);
        return It == Index.end() ? nullptr : &Pairs[It->second].Value;
    }
    const ValueType* Find(const KeyType& Key) const
    {
        const auto It = Index.find(Key);
        return It == Index.end() ? nullptr : &Pairs[It->second].Value;
    }

    /** The value of Key, or a default-constructed value when Key is absent. */
    ValueType FindRef(const KeyType& Key) const
    {
        const ValueType* Found = Find(Key);
        return Found ? *Found : ValueType();
    }

    ValueType& FindChecked(const KeyType& Key)
    {
        ValueType* Found = Find(Key);
        checkf(Found != nullptr, "%s", "FindChecked on a missing key; use Find and test the result");
        return *Found;
    }
    const ValueType& FindChecked(const KeyType& Key) const
    {
        const ValueType* Found = Find(Key);
        checkf(Found != nullptr, "%s", "FindChecked on a missing key; use Find and test the result");
        return *Found;
    }

    ValueType& operator[](const KeyType& Key) { return FindChecked(Key); }
    const ValueType& operator[](const KeyType& Key) const { return FindChecked(Key); }

    bool Contains(const KeyType& Key) const { return Index.find(Key) != Index.end(); }

    /** Removes Key; returns 1 when it was present. */
    int32 Remove(const KeyType& Key)
    {
        const auto It = Index.find(Key);
        if (It == Index.end())
        {
            return 0;
        }
        Pairs.RemoveAt(It->second);
        RebuildIndex();
        return 1;
    }

    void Empty()
    {
        Pairs.Empty();
        Index.clear();
    }
    void Reset() { Empty(); }

    /**
     * Re-indexes the pairs after keys were changed in place (the garbage collector nulls keys of destroyed
     * objects). Pairs keep their order; of equal keys, Find sees the first.
     */
    void Rehash() { RebuildIndex(); }

    void GenerateKeyArray(TArray<KeyType>& OutKeys) const
    {
        OutKeys.Reset();
        for (const PairType& Pair : Pairs)
        {
            OutKeys.Add(Pair.Key);
        }
    }
    void GenerateValueArray(TArray<ValueType>& OutValues) const
    {
        OutValues.Reset();
        for (const PairType& Pair : Pairs)
        {
            OutValues.Add(Pair.Value);
        }
    }

    bool operator==(const TMap& Other) const { return Pairs == Other.Pairs; }

    auto begin() { return Pairs.begin(); }
    auto end() { return Pairs.end(); }
    auto begin() const { return Pairs.begin(); }
    auto end() const { return Pairs.end(); }

private:
    ValueType& AddNew(const KeyType& Key, ValueType Value)
    {
        const int32 NewIndex = Pairs.Add(PairType{Key, std::move(Value)});
        Index.emplace(Key, NewIndex);
        return Pairs[NewIndex].Value;
    }

    void RebuildIndex()
    {
        Index.clear();
        for (int32 I = 0; I < Pairs.Num(); ++I)
        {
            Index.emplace(Pairs[I].Key, I);
        }
    }

    TArray<PairType> Pairs;
    std::unordered_map<KeyType, int32, FTypeHasher> Index;
};
