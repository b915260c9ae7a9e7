/*
 * Exposes an item's count and level to script and merges an acquired amount into them, adding
 * counts but replacing the level.
 */
#include "RPGItemData.h"

#include "CoreUObject/Registration.h"
#include "Vellmoor.h"

#include <limits>

IMPLEMENT_STRUCT(FRPGItemData, VELLMOOR_PACKAGE)

void FRPGItemData::BindReflection(TStructBinder<FRPGItemData>& Binder)
{
    constexpr EPropertyFlags Flags = EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite;
    VM_STRUCT_PROPERTY(Binder, ItemCount, Flags);
    VM_STRUCT_PROPERTY(Binder, ItemLevel, Flags);
}

void FRPGItemData::MergeItemData(const FRPGItemData& Other, int32 MaxCount, int32 MaxLevel)
{
    constexpr int32 NoLimit = std::numeric_limits<int32>::max();
    // A maximum of 0 or less means no limit, so the largest int32 stands in for it.
    const int32 CountLimit = MaxCount > 0 ? MaxCount : NoLimit;
    const int32 LevelLimit = MaxLevel > 0 ? MaxLevel : NoLimit;

    // Summed in 64 bits so two large counts saturate at the limit instead of wrapping negative.
    const int64 Sum = static_cast<int64>(ItemCount) + static_cast<int64>(Other.ItemCount);
    // With 90 held, 20 added and a maximum of 99, the sum 110 becomes 99.
    ItemCount = Sum < 1 ? 1 : static_cast<int32>(Sum > CountLimit ? CountLimit : Sum);
    ItemLevel = Other.ItemLevel > LevelLimit ? LevelLimit : Other.ItemLevel;
}
