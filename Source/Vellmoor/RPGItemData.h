#pragma once

#include "Core/CoreTypes.h"
#include "CoreUObject/ClassMacros.h"

template <typename T>
class TStructBinder;

/** How many of one item the player holds, and at which level. */
struct FRPGItemData
{
    DECLARE_STRUCT(FRPGItemData)

    FRPGItemData() = default;
    FRPGItemData(int32 InItemCount, int32 InItemLevel)
        : ItemCount(InItemCount)
        , ItemLevel(InItemLevel)
    {
    }

    int32 ItemCount = 1;
    int32 ItemLevel = 1;

    bool operator==(const FRPGItemData& Other) const
    {
        return ItemCount == Other.ItemCount && ItemLevel == Other.ItemLevel;
    }
    bool operator!=(const FRPGItemData& Other) const { return !(*this == Other); }

    /**
     * Adds a newly acquired amount: the count grows by Other's count (at least 1, at most MaxCount when it is
     * above 0) and the level becomes Other's level (at most MaxLevel when it is above 0), also when lower.
     */
    void MergeItemData(const FRPGItemData& Other, int32 MaxCount, int32 MaxLevel);

    static void BindReflection(TStructBinder<FRPGItemData>& Binder);
};
