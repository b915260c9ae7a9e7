#include "CoreUObject/UObjectArray.h"

#include "Core/Fatal.h"
#include "CoreUObject/Object.h"

FUObjectArray& FUObjectArray::Get()
{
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
