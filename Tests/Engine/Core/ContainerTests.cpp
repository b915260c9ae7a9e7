/*
 * Pins down what callers may rely on in TMap and TSet: iteration in insertion order, order kept
 * after removals, lookup through a key's own equality and hash, and copies that stand alone. The
 * order tests put a TArray through the same changes as the container and then compare the two
 * element by element. ScrambledKeys supplies the jumbled input, and two local key types cover a
 * combined hash and a hash that always collides.
 */
#include "CoreTestPrinters.h"

#include "Core/HashCombine.h"
#include "Core/Map.h"
#include "Core/Name.h"
#include "Core/Set.h"
#include "Core/UnrealString.h"

#include <gtest/gtest.h>

namespace
{
/** A typed, numbered key hashed the way game code hashes its own keys: type first, then number. */
struct FTestSlotKey
{
    FName Type;
    int32 Number = -1;

    bool operator==(const FTestSlotKey& Other) const { return Type == Other.Type && Number == Other.Number; }
};

// Equal keys must hash alike: names compare without case, so Weapon 0 and WEAPON 0 are one key and
// rely on the name's hash ignoring case as well. A number of -1 enters the hash as 0xFFFFFFFF.
uint32 GetTypeHash(const FTestSlotKey& Key)
{
    return HashCombine(HashCombine(0, GetTypeHash(Key.Type)), static_cast<uint32>(Key.Number));
}

/** Every key hashes alike, so only equality can tell them apart. */
struct FCollidingKey
{
    int32 Id = 0;

    bool operator==(const FCollidingKey& Other) const { return Id == Other.Id; }
};

uint32 GetTypeHash(const FCollidingKey&)
{
    return 7u;
}

/** Keys in an order that no hash table keeps by itself. */
TArray<int32> ScrambledKeys(int32 Count)
{
    TArray<int32> Keys;
    for (int32 I = 0; I < Count; ++I)
    {
        // 1009 is prime and does not divide 7919, so up to 1009 keys are all different and lie
        // between 0 and 1008: 13, 869, 716 and so on. The tests use -5 and 5000 as keys that
        // cannot be among them.
        Keys.Add((I * 7919 + 13) % 1009);
    }
    return Keys;
}

template <typename MapType>
TArray<int32> KeysOf(const MapType& Map)
{
    TArray<int32> Keys;
    for (const auto& Pair : Map)
    {
        Keys.Add(Pair.Key);
    }
    return Keys;
}
} // namespace

TEST(TMapTest, IteratesInInsertionOrderWhileNothingIsRemoved)
{
    const TArray<int32> Keys = ScrambledKeys(200);
    TMap<int32, int32> Map;
    for (const int32 Key : Keys)
    {
        Map.Add(Key, Key * 2);
    }
    ASSERT_EQ(Map.Num(), Keys.Num());
    // Comparing arrays checks the order as well as the contents.
    EXPECT_EQ(KeysOf(Map), Keys);

    // Setting an existing key changes its value in place, not its position.
    Map.Add(Keys[5], -1);
    EXPECT_EQ(KeysOf(Map), Keys);
    EXPECT_EQ(Map.FindRef(Keys[5]), -1);
}

TEST(TMapTest, RemovalKeepsTheOrderOfTheOthers)
{
    const TArray<int32> Keys = ScrambledKeys(50);
    TMap<int32, int32> Map;
    for (const int32 Key : Keys)
    {
        Map.Add(Key, Key);
    }
    TArray<int32> Expected = Keys;
    // Each index refers to the already shortened Expected: once 40 and 0 are gone, 17 names what
    // was Keys[18].
    for (const int32 Index : {40, 0, 17})
    {
        EXPECT_EQ(Map.Remove(Expected[Index]), 1);
        Expected.RemoveAt(Index);
    }
    EXPECT_EQ(Map.Remove(-5), 0);
    EXPECT_EQ(KeysOf(Map), Expected);

    // Lookups still land on the right pairs after the pairs moved down.
    for (const int32 Key : Expected)
    {
        ASSERT_NE(Map.Find(Key), nullptr);
        EXPECT_EQ(*Map.Find(Key), Key);
    }
    // Keys[0] was taken out in the second step above, by index 0.
    EXPECT_EQ(Map.Find(Keys[0]), nullptr);

    // A new key goes to the end, even one that was removed before.
    Map.Add(Keys[0], 1);
    Expected.Add(Keys[0]);
    EXPECT_EQ(KeysOf(Map), Expected);
}

TEST(TMapTest, FindRefGivesTheDefaultForMissingKeys)
{
    TMap<FName, int32> Counts{{FName("Potion"), 3}};
    TMap<FString, FString> Texts{{FString("Title"), FString("Arena")}};
    TMap<int32, const int32*> Pointers;

    EXPECT_EQ(Counts.FindRef(FName("Potion")), 3);
    EXPECT_EQ(Counts.FindRef(FName("Skill")), 0);
    EXPECT_EQ(Texts.FindRef("Title"), FString("Arena"));
    EXPECT_TRUE(Texts.FindRef("Missing").IsEmpty());
    // The default of a pointer value is null, not an indeterminate pointer.
    EXPECT_EQ(Pointers.FindRef(4), nullptr);

    // FindRef never adds the key it was asked for.
    EXPECT_EQ(Counts.Num(), 1);
    EXPECT_FALSE(Counts.Contains(FName("Skill")));
}

TEST(TMapTest, KeysHashThroughTheirGetTypeHash)
{
    TMap<FTestSlotKey, FString> Slots;
    Slots.Add({FName("Weapon"), 0}, "Sword");
    Slots.Add({FName("Weapon"), 1}, "Axe");
    Slots.Add({FName("Skill"), 0}, "Fireball");
    // Differs from the first key in case only, so it replaces Sword with Hammer and the map stays
    // at three pairs.
    Slots.Add({FName("WEAPON"), 0}, "Hammer");

    EXPECT_EQ(Slots.Num(), 3);
    EXPECT_EQ(Slots.FindRef({FName("weapon"), 0}), FString("Hammer"));
    EXPECT_EQ(Slots.FindRef({FName("Weapon"), 1}), FString("Axe"));
    EXPECT_EQ(Slots.Find({FName("Weapon"), -1}), nullptr);
    EXPECT_EQ(Slots.Find({FName("Potion"), 0}), nullptr);

    // With every hash equal, equality alone must keep the keys apart.
    TMap<FCollidingKey, int32> Colliding;
    for (int32 Id = 0; Id < 20; ++Id)
    {
        Colliding.Add({Id}, Id * 10);
    }
    // Taking out a key from among equal hashes must not cut off the keys added after it: 19 is
    // still found below.
    Colliding.Remove({3});
    EXPECT_EQ(Colliding.Num(), 19);
    EXPECT_EQ(Colliding.FindRef({19}), 190);
    EXPECT_FALSE(Colliding.Contains({3}));
}

TEST(TMapTest, StringAndNameKeysIgnoreCaseButNameNumbersCount)
{
    TMap<FString, int32> ByString;
    ByString.Add("Potion", 1);
    ByString.Add("POTION", 2);
    EXPECT_EQ(ByString.Num(), 1);
    EXPECT_EQ(ByString.FindRef("potion"), 2);

    TMap<FName, int32> ByName;
    ByName.Add(FName("Weapon"), 1);
    // The suffix makes this the name Weapon with a number, which counts in equality, so it is a
    // key of its own. The next line differs from the first in case only and turns its value 1 into
    // 3.
    ByName.Add(FName("Weapon_1"), 2);
    ByName.Add(FName("weapon"), 3);
    EXPECT_EQ(ByName.Num(), 2);
    EXPECT_EQ(ByName.FindRef(FName("Weapon")), 3);
    EXPECT_EQ(ByName.FindRef(FName("WEAPON_1")), 2);
}

TEST(TMapTest, CopiesAndMovesKeepWorkingLookups)
{
    TMap<FString, int32> Original;
    for (const int32 Key : ScrambledKeys(30))
    {
        Original.Add(FString::FromInt(Key), Key);
    }
    TMap<FString, int32> Copy = Original;
    // 13 is the first scrambled key. Changing the original after the copy was made shows that the
    // two share neither pairs nor lookup data.
    Original.Remove("13");
    Original.Add("Extra", 1);
    EXPECT_EQ(Copy.Num(), 30);
    EXPECT_EQ(Copy.FindRef("13"), 13);
    EXPECT_FALSE(Copy.Contains("Extra"));

    // Copy is not used again after the move; only Moved is checked.
    TMap<FString, int32> Moved = std::move(Copy);
    EXPECT_EQ(Moved.Num(), 30);
    EXPECT_EQ(Moved.FindRef("13"), 13);
    Moved.Remove("13");
    EXPECT_FALSE(Moved.Contains("13"));
}

TEST(TSetTest, KeepsInsertionOrderAndRemovalKeepsTheOthers)
{
    const TArray<int32> Keys = ScrambledKeys(100);
    TSet<int32> Set;
    for (const int32 Key : Keys)
    {
        Set.Add(Key);
    }
    bool bIsAlreadyInSet = false;
    // The flag tells whether the element was there before the call. The next call has to write
    // false over the true left by this one.
    Set.Add(Keys[10], &bIsAlreadyInSet);
    EXPECT_TRUE(bIsAlreadyInSet);
    Set.Add(5000, &bIsAlreadyInSet);
    EXPECT_FALSE(bIsAlreadyInSet);

    TArray<int32> Expected = Keys;
    Expected.Add(5000);
    EXPECT_EQ(Set.Array(), Expected);

    EXPECT_EQ(Set.Remove(Keys[50]), 1);
    // The key is already gone, so the second removal reports 0 elements.
    EXPECT_EQ(Set.Remove(Keys[50]), 0);
    Expected.RemoveAt(50);
    EXPECT_EQ(Set.Array(), Expected);
    EXPECT_FALSE(Set.Contains(Keys[50]));
    EXPECT_TRUE(Set.Contains(Keys[51]));
}

TEST(TSetTest, ElementsHashThroughTheirGetTypeHash)
{
    // The first two elements differ in case only and become one, which leaves two.
    TSet<FTestSlotKey> Slots{{FName("Weapon"), 0}, {FName("weapon"), 0}, {FName("Weapon"), 1}};
    EXPECT_EQ(Slots.Num(), 2);
    EXPECT_TRUE(Slots.Contains({FName("WEAPON"), 1}));

    TSet<FCollidingKey> Colliding{{1}, {2}, {3}, {2}};
    EXPECT_EQ(Colliding.Num(), 3);
    Colliding.Remove({1});
    EXPECT_FALSE(Colliding.Contains({1}));
    EXPECT_TRUE(Colliding.Contains({3}));
}
