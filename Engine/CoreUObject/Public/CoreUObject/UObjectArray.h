#pragma once

#include "Core/CoreTypes.h"

#include <bit>
#include <mutex>
#include <vector>

class UObject;

/**
 * Every live object has a slot here. A slot's serial number changes when its object is freed, so a weak
 * pointer (slot, serial) can tell a freed object from a new one in the same slot.
 *
 * The array lives until the process ends (it is never destroyed), so the objects still alive at exit stay
 * reachable from it and a leak checker reports only memory that nothing owns.
 */
class FUObjectArray
{
public:
    static FUObjectArray& Get();

    /** Gives Object a slot; returns its index. */
    int32 Allocate(UObject* Object);
    /** Frees the slot of a destroyed object. */
    void Free(int32 Index);

    UObject* GetObject(int32 Index) const;
    int32 GetSerialNumber(int32 Index) const;
    /** The object of slot Index while the slot's serial number is still SerialNumber, else null: a weak pointer's
     * test in one look at the slot. */
    UObject* GetObjectIfSerialNumber(int32 Index, int32 SerialNumber) const
    {
        if (Index < 0 || Index >= Num())
        {
            return nullptr;
        }
        const FSlot& Slot = Slots[static_cast<std::size_t>(Index)];
        return Slot.SerialNumber == SerialNumber ? Slot.Object : nullptr;
    }
    /** Slots in use and free; objects are walked by index up to this bound. */
    int32 Num() const { return static_cast<int32>(Slots.size()); }

    /** The objects that have a slot. */
    int32 NumLive() const { return static_cast<int32>(LiveObjects.size()); }

    /**
     * Calls Visit for every live object, in no particular order, visiting no freed slot. Visit must not make or
     * free objects.
     */
    template <typename FunctorType>
    void ForEachLiveObject(FunctorType&& Visit) const
    {
        // Objects lie all over the heap; asking for the ones some places ahead hides most of the wait for memory.
        constexpr std::size_t PrefetchDistance = 32;
        const std::size_t Count = LiveObjects.size();
        for (std::size_t Index = 0; Index < Count; ++Index)
        {
            if (Index + PrefetchDistance < Count)
            {
                __builtin_prefetch(LiveObjects[Index + PrefetchDistance]);
            }
            Visit(LiveObjects[Index]);
        }
    }

    /**
     * Calls Visit, in slot order, for every live object whose bit in Marks (bit Index % 64 of word Index / 64; slots
     * past its end count as clear) is clear. Freed slots are skipped 64 at a time. Visit must not make or free
     * objects.
     */
    template <typename FunctorType>
    void ForEachLiveObjectNotMarked(const std::vector<uint64>& Marks, FunctorType&& Visit) const
    {
        for (std::size_t Word = 0; Word < LiveBits.size(); ++Word)
        {
            uint64 Bits = LiveBits[Word] & ~(Word < Marks.size() ? Marks[Word] : 0);
            while (Bits != 0)
            {
                Visit(Slots[Word * 64 + static_cast<std::size_t>(std::countr_zero(Bits))].Object);
                Bits &= Bits - 1;
            }
        }
    }

    /**
     * Lists Object as a root, unless it is listed already. Safe from any thread. The list may hold objects no longer
     * rooted: ForEachRoot prunes them, and a freed object leaves it (RemoveRoot).
     */
    void AddRoot(UObject* Object);
    /** Takes Object out of the root list, if it is there. */
    void RemoveRoot(UObject* Object);
    /**
     * Calls Visit for every listed object that is still rooted, dropping the others from the list; the list's lock
     * is held meanwhile, so Visit must not root or free objects.
     */
    template <typename FunctorType>
    void ForEachRoot(FunctorType&& Visit)
    {
        std::lock_guard Lock(RootMutex);
        for (std::size_t Index = 0; Index < Roots.size();)
        {
            UObject* const Object = Roots[Index];
            if (IsRootedObject(Object))
            {
                Visit(Object);
                ++Index;
            }
            else
            {
                RemoveRootLocked(Object);
            }
        }
    }

    /** Calls Visit for every live object in slot order; objects made during the walk may or may not be seen. */
    template <typename FunctorType>
    void ForEachObject(FunctorType&& Visit) const
    {
        for (std::size_t Index = 0; Index < Slots.size(); ++Index)
        {
            if (UObject* Object = Slots[Index].Object)
            {
                Visit(Object);
            }
        }
    }

private:
    static bool IsRootedObject(const UObject* Object);
    void RemoveRootLocked(UObject* Object);

    struct FSlot
    {
        UObject* Object = nullptr;
        int32 SerialNumber = 1;
        /** Where the object stands in LiveObjects. */
        int32 LiveIndex = INDEX_NONE;
    };

    std::vector<FSlot> Slots;
    std::vector<int32> FreeIndices;
    /** The live objects, packed: a freed one's place is taken by the last. */
    std::vector<UObject*> LiveObjects;
    /** One bit per slot, set while it holds an object. */
    std::vector<uint64> LiveBits;
    /** Every rooted object, and perhaps some that no longer are; each knows its place (UObject::RootListIndex). */
    std::vector<UObject*> Roots;
    std::mutex RootMutex;
};
