#include "CoreUObject/UObjectArray.h"

#include "Core/Fatal.h"

FUObjectArray& FUObjectArray::Get()
{
    static FUObjectArray* const Array = new FUObjectArray();
    return *Array;
}

int32 FUObjectArray::Allocate(UObject* Object)
{
    if (!FreeIndices.empty())
    {
        const int32 Index = FreeIndices.back();
        FreeIndices.pop_back();
        Slots[static_cast<std::size_t>(Index)].Object = Object;
        return Index;
    }
    Slots.push_back(FSlot{Object, 1});
    return static_cast<int32>(Slots.size() - 1);
}

void FUObjectArray::Free(int32 Index)
{
    checkf(Index >= 0 && Index < Num(), "freeing object slot %d that was never allocated", Index);
    FSlot& Slot = Slots[static_cast<std::size_t>(Index)];
    Slot.Object = nullptr;
    ++Slot.SerialNumber;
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
