/*
 * Keeps the table of live objects: an object is known by its slot index, freed slots are reused,
 * and a serial number per slot tells successive occupants apart. Allocate and Free update a dense
 * list and a bit set of live slots together with the table. Roots form a separate list under its
 * own mutex, while the slot methods here take no lock.
 */
#include "CoreUObject/UObjectArray.h"

#include "Core/Fatal.h"
#include "CoreUObject/Object.h"

FUObjectArray& FUObjectArray::Get()
{
    // Never deleted, so the array still exists for objects that are destroyed during static
    // destruction.
    static FUObjectArray* const Array = new FUObjectArray();
    return *Array;
}

int32 FUObjectArray::Allocate(UObject* Object)
{
    int32 Index = 0;
    if (!FreeIndices.empty())
    {
        Index = FreeIndices.back();
        FreeIndices.pop_back();
    }
    else
    {
        Index = static_cast<int32>(Slots.size());
        Slots.push_back(FSlot{});
    }
    FSlot& Slot = Slots[static_cast<std::size_t>(Index)];
    Slot.Object = Object;
    Slot.LiveIndex = static_cast<int32>(LiveObjects.size());
    LiveObjects.push_back(Object);
    // Each slot has one bit in a list of 64-bit words: slot 130 is bit 2 of word 2.
    if (static_cast<std::size_t>(Index) / 64 >= LiveBits.size())
    {
        LiveBits.resize(static_cast<std::size_t>(Index) / 64 + 1, 0);
    }
    LiveBits[static_cast<std::size_t>(Index) / 64] |= uint64{1} << (Index % 64);
    return Index;
}

void FUObjectArray::Free(int32 Index)
{
    checkf(Index >= 0 && Index < Num(), "freeing object slot %d that was never allocated", Index);
    FSlot& Slot = Slots[static_cast<std::size_t>(Index)];
    checkf(Slot.Object != nullptr, "freeing object slot %d twice", Index);
    // The last live object takes the freed one's place and its slot records the new position. A
    // freed object that is itself last is swapped with itself, so its LiveIndex must be cleared
    // after this step.
    UObject* const Moved = LiveObjects.back();
    LiveObjects[static_cast<std::size_t>(Slot.LiveIndex)] = Moved;
    Slots[static_cast<std::size_t>(Moved->GetUniqueID())].LiveIndex = Slot.LiveIndex;
    LiveObjects.pop_back();
    Slot.Object = nullptr;
    Slot.LiveIndex = INDEX_NONE;
    ++Slot.SerialNumber;
    LiveBits[static_cast<std::size_t>(Index) / 64] &= ~(uint64{1} << (Index % 64));
    FreeIndices.push_back(Index);
}

UObject* FUObjectArray::GetObject(int32 Index) const
{
    return Index >= 0 && Index < Num() ? Slots[static_cast<std::size_t>(Index)].Object : nullptr;
}

int32 FUObjectArray::GetSerialNumber(int32 Index) const
{
    return Index >= 0 && Index < Num() ? Slots[static_cast<std::size_t>(Index)].SerialNumber : 0;
}

bool FUObjectArray::IsRootedObject(const UObject* Object)
{
    return Object->IsRooted();
}

void FUObjectArray::AddRoot(UObject* Object)
{
    std::lock_guard Lock(RootMutex);
    if (Object->RootListIndex.load(std::memory_order_relaxed) == INDEX_NONE)
    {
        Object->RootListIndex.store(static_cast<int32>(Roots.size()), std::memory_order_relaxed);
        Roots.push_back(Object);
    }
}

void FUObjectArray::RemoveRoot(UObject* Object)
{
    std::lock_guard Lock(RootMutex);
    RemoveRootLocked(Object);
}

void FUObjectArray::RemoveRootLocked(UObject* Object)
{
    const int32 Index = Object->RootListIndex.load(std::memory_order_relaxed);
    if (Index == INDEX_NONE)
    {
        return;
    }
    UObject* const Moved = Roots.back();
    Roots[static_cast<std::size_t>(Index)] = Moved;
    // When Object is the last root this sets its own index again, which is why the index is
    // cleared at the end.
    Moved->RootListIndex.store(Index, std::memory_order_relaxed);
    Roots.pop_back();
    Object->RootListIndex.store(INDEX_NONE, std::memory_order_relaxed);
}
