/*
 * Checks the two small value types behind the inventory: the slot used as a map key and the count
 * and level stored for an item. The slot's hash, its equality and the reflected versions of both
 * must agree, or map lookups would miss entries that exist. The item data tests fix how amounts
 * are merged under limits.
 */
#include "Core/Map.h"
#include "CoreUObject/ScriptStruct.h"
#include "RPGItemData.h"
#include "RPGItemSlot.h"

#include <gtest/gtest.h>

namespace
{
struct FValidityCase
{
    const char* Type;
    int32 Number;
    bool bValid;
};

TEST(ItemSlot, ValidNeedsATypeAndANumberNotBelowZero)
{
    const FValidityCase Cases[] = {{"Weapon", 0, true}, {"Weapon", -1, false}, {"", 3, false}, {"Potion", 7, true}};
    for (const FValidityCase& Case : Cases)
    {
        EXPECT_EQ(FRPGItemSlot(FPrimaryAssetType(Case.Type), Case.Number).IsValid(), Case.bValid)
            << Case.Type << " " << Case.Number;
    }
    // A default slot is invalid, yet two of them still compare equal.
    EXPECT_FALSE(FRPGItemSlot().IsValid());
    EXPECT_EQ(FRPGItemSlot(), FRPGItemSlot());
}

TEST(ItemSlot, HashCombinesZeroThenTypeThenNumberAsUnsigned)
{
    const FPrimaryAssetType Weapon("Weapon");
    const uint32 TypeFirst = HashCombine(0, GetTypeHash(Weapon));
    // The number is hashed by its unsigned bit pattern, so -1 enters as 0xFFFFFFFF and is not
    // treated as 0.
    EXPECT_EQ(GetTypeHash(FRPGItemSlot(Weapon, -1)), HashCombine(TypeFirst, 0xFFFFFFFFu));
    EXPECT_NE(GetTypeHash(FRPGItemSlot(Weapon, -1)), HashCombine(TypeFirst, 0u));
    EXPECT_EQ(GetTypeHash(FRPGItemSlot(Weapon, 2)), HashCombine(TypeFirst, 2u));
}

TEST(ItemSlot, EqualSlotsFindTheSameMapEntry)
{
    TMap<FRPGItemSlot, int32> Slots;
    Slots.Add(FRPGItemSlot(FPrimaryAssetType("Skill"), 1), 10);
    Slots.Add(FRPGItemSlot(FPrimaryAssetType("Weapon"), 0), 20);

    // Names compare without regard to case, so "skill" must both hash and compare like "Skill".
    const FRPGItemSlot Fresh(FPrimaryAssetType(FName("skill")), 1);
    ASSERT_NE(Slots.Find(Fresh), nullptr);
    EXPECT_EQ(*Slots.Find(Fresh), 10);
    EXPECT_EQ(Slots.Find(FRPGItemSlot(FPrimaryAssetType("Skill"), 0)), nullptr);
    EXPECT_NE(FRPGItemSlot(FPrimaryAssetType("Skill"), 1), FRPGItemSlot(FPrimaryAssetType("Skill"), 2));
}

TEST(ItemSlot, ReflectionHashesAndComparesWithTheSlotsOwnOperators)
{
    UScriptStruct* Struct = FRPGItemSlot::StaticStruct();
    // Two separate objects with equal values, so comparing addresses would not pass.
    const FRPGItemSlot A(FPrimaryAssetType("Token"), 4);
    const FRPGItemSlot B(FPrimaryAssetType("Token"), 4);
    ASSERT_TRUE(Struct->HasTypeHash());
    EXPECT_EQ(Struct->GetStructTypeHash(&A), GetTypeHash(A));
    EXPECT_TRUE(Struct->CompareScriptStruct(&A, &B));
    EXPECT_NE(Struct->FindPropertyByName("ItemType"), nullptr);
    EXPECT_NE(Struct->FindPropertyByName("SlotNumber"), nullptr);
}

struct FMergeCase
{
    FRPGItemData Start;
    FRPGItemData Added;
    int32 MaxCount;
    int32 MaxLevel;
    FRPGItemData Expected;
};

TEST(ItemData, MergeClampsTheCountAndReplacesTheLevel)
{
    // A limit of 0 means none: 2 + 5 gives 7 and level 1 replaces 3. With limits 3 and 2, the
    // count 7 is cut to 3 and level 4 to 2. Merging 0 into 0 still gives 1, the lowest count.
    const FMergeCase Cases[] = {
        {{0, 0}, {5, 1}, 1, 1, {1, 1}},
        {{2, 3}, {5, 1}, 0, 5, {7, 1}},
        {{2, 1}, {5, 4}, 3, 2, {3, 2}},
        {{0, 0}, {0, 1}, 0, 0, {1, 1}},
        // Counts near the 32-bit limit saturate rather than wrap.
        {{2147483000, 1}, {2147483000, 1}, 0, 0, {2147483647, 1}},
    };
    for (const FMergeCase& Case : Cases)
    {
        FRPGItemData Data = Case.Start;
        Data.MergeItemData(Case.Added, Case.MaxCount, Case.MaxLevel);
        EXPECT_EQ(Data, Case.Expected) << Case.Start.ItemCount << "," << Case.Start.ItemLevel << " + "
                                       << Case.Added.ItemCount << "," << Case.Added.ItemLevel;
    }
}

TEST(ItemData, DefaultsAndEquality)
{
    // The default is one item at level one, not zero.
    EXPECT_EQ(FRPGItemData(), FRPGItemData(1, 1));
    EXPECT_NE(FRPGItemData(1, 1), FRPGItemData(1, 2));
    EXPECT_EQ(FRPGItemData(2, 1), FRPGItemData(2, 1));
}
} // namespace
