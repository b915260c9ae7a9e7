/*
 * Checks what a URPGSaveGame keeps when it goes through a save slot. The load tests write bytes
 * with a chosen version under the save game's class path, load the slot and compare the fields
 * with the expected conversion; the round-trip tests save a live object and load it back. Both
 * paths share one slot name, and the protected fields are reached through reflection. The
 * remaining tests pin what saving leaves alone, which names the bytes contain and how the fields
 * are reflected.
 */
#include "RPGSaveGame.h"
#include "StoredSaveGameData.h"

#include "Core/MemoryWriter.h"
#include "CoreUObject/PropertyTypes.h"
#include "CoreUObject/TaggedPropertySerialization.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/SaveGame/SaveGameHeader.h"
#include "Engine/SaveGame/SaveGameSystem.h"
#include "TemporarySavedDir.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
const FPrimaryAssetId ItemA("Weapon", "Axe");
const FPrimaryAssetId ItemB("Potion", "Health");
const FPrimaryAssetId ItemC("Skill", "Fire");
const FRPGItemSlot WeaponSlot(FPrimaryAssetType("Weapon"), 0);
const FRPGItemSlot PotionSlot(FPrimaryAssetType("Potion"), 1);
const FString SlotName = "SaveGame";

/** The protected fields, read the way script tools would: through the reflection. */
template <typename ValueType>
ValueType& ReflectedField(URPGSaveGame* SaveGame, const char* Name)
{
    // ValueType has to be the field's declared type, because the value's address is handed back as
    // a pointer to it; a misspelt or renamed field stops at the check instead. The result refers
    // into the object itself, so assigning to it changes the save game.
    FProperty* Property = URPGSaveGame::StaticClass()->FindPropertyByName(FName(Name));
    checkf(Property != nullptr, "URPGSaveGame reflects no %s", Name);
    return *Property->ContainerPtrToValuePtr<ValueType>(SaveGame);
}

TArray<FPrimaryAssetId>& InventoryItemsOf(URPGSaveGame* SaveGame)
{
    return ReflectedField<TArray<FPrimaryAssetId>>(SaveGame, "InventoryItems");
}

int32 SavedDataVersionOf(URPGSaveGame* SaveGame)
{
    return ReflectedField<int32>(SaveGame, "SavedDataVersion");
}

using FInventory = TArray<TPair<FPrimaryAssetId, FRPGItemData>>;

// Keeps the map's iteration order, so an EXPECT_EQ on two results fails on reordered entries as
// well as on different ones.
FInventory InOrder(const TMap<FPrimaryAssetId, FRPGItemData>& Map)
{
    FInventory Pairs;
    for (const auto& Pair : Map)
    {
        Pairs.Add(Pair);
    }
    return Pairs;
}

TMap<FPrimaryAssetId, FRPGItemData> MapOf(const FInventory& Pairs)
{
    TMap<FPrimaryAssetId, FRPGItemData> Map;
    for (const auto& Pair : Pairs)
    {
        Map.Add(Pair.Key, Pair.Value);
    }
    return Map;
}

// gtest builds a new fixture for each test, so tests share neither World nor SavedDir; the rows of
// the version table, run inside one test, do share them.
class RPGSaveGameTest : public ::testing::Test
{
protected:
    FTestWorld World;
    FTemporarySavedDir SavedDir;

    /** Writes the slot as a build that stored StructType's fields under the save game's class would have. */
    template <typename StructType>
    static void WriteStoredSlot(const StructType& Stored)
    {
        TArray<uint8> Payload;
        FMemoryWriter Writer(Payload);
        SerializeTaggedProperties(Writer, StructType::StaticStruct(), const_cast<StructType*>(&Stored));
        // The header names URPGSaveGame and not StructType, so loading creates a save game and
        // fills it from the struct's properties.
        const TArray<uint8> Bytes = FSaveGameHeader::MakeSaveData(URPGSaveGame::StaticClass()->GetPathName(), Payload);
        // ASSERT_TRUE returns from the function it stands in, which therefore has to be void, and
        // on failure it ends this helper but not the calling test.
        ASSERT_TRUE(FSaveGameSystem::SaveGame(SlotName, Bytes));
    }

    static URPGSaveGame* LoadSlot() { return Cast<URPGSaveGame>(UGameplayStatics::LoadGameFromSlot(SlotName, 0)); }

    /** Writes SaveGame to the slot and loads it back. */
    static URPGSaveGame* RoundTrip(URPGSaveGame* SaveGame)
    {
        EXPECT_TRUE(UGameplayStatics::SaveGameToSlot(SaveGame, SlotName, 0));
        return LoadSlot();
    }
};

// One row of the table: what the slot holds before the load, then what the two inventory fields
// must hold after it. There is no expected version because the answer is 2 for every row.
struct FVersionCase
{
    const char* Label;
    int32 StoredVersion;
    FInventory StoredInventoryData;
    TArray<FPrimaryAssetId> StoredInventoryItems;
    FInventory ExpectedInventoryData;
    TArray<FPrimaryAssetId> ExpectedInventoryItems;
};

// clang-format off
const FVersionCase VersionCases[] = {
    // Label                                  Stored  InventoryData stored             InventoryItems  InventoryData loaded                          InventoryItems loaded
    {"version 1 ids become count 1, level 1",  1,     {},                              {ItemA, ItemB}, {{ItemA, {1, 1}}, {ItemB, {1, 1}}},          {}},
    {"version 0 converts the same way",        0,     {},                              {ItemA, ItemB}, {{ItemA, {1, 1}}, {ItemB, {1, 1}}},          {}},
    {"a repeated id gives one entry",          1,     {},                              {ItemA, ItemA}, {{ItemA, {1, 1}}},                           {}},
    {"an id replaces its stored item data",    1,     {{ItemA, {5, 3}}, {ItemC, {2, 4}}}, {ItemA},     {{ItemA, {1, 1}}, {ItemC, {2, 4}}},          {}},
    {"a negative version converts too",        -7,    {},                              {ItemC},        {{ItemC, {1, 1}}},                           {}},
    {"version 2 stays as loaded",              2,     {{ItemA, {5, 3}}},               {ItemB},        {{ItemA, {5, 3}}},                           {ItemB}},
    {"version 3 stays as loaded",              3,     {{ItemA, {5, 3}}},               {ItemB},        {{ItemA, {5, 3}}},                           {ItemB}},
    {"version 1 with nothing to convert",      1,     {{ItemA, {9, 9}}},               {},             {{ItemA, {9, 9}}},                           {}},
};
// clang-format on

TEST_F(RPGSaveGameTest, StoredVersionsLoadConvertedToVersion2)
{
    // Traced for the row with two stored items: version 1 holds ItemA {5, 3}, ItemC {2, 4} and the
    // id ItemA. Loading overwrites ItemA with {1, 1}, leaves ItemC alone, keeps ItemA first and
    // empties the id list. Each pass overwrites the same slot.
    for (const FVersionCase& Case : VersionCases)
    {
        SCOPED_TRACE(Case.Label);
        FStoredSaveGameData Stored;
        Stored.SavedDataVersion = Case.StoredVersion;
        Stored.InventoryData = MapOf(Case.StoredInventoryData);
        Stored.InventoryItems = Case.StoredInventoryItems;
        Stored.SlottedItems.Add(WeaponSlot, ItemA);
        // An unfilled slot is an entry with an empty id, and has to come back as an entry rather
        // than vanish.
        Stored.SlottedItems.Add(PotionSlot, FPrimaryAssetId());
        Stored.UserId = "Player One";
        WriteStoredSlot(Stored);

        URPGSaveGame* Loaded = LoadSlot();

        ASSERT_NE(Loaded, nullptr);
        EXPECT_EQ(InOrder(Loaded->InventoryData), Case.ExpectedInventoryData);
        EXPECT_EQ(InventoryItemsOf(Loaded), Case.ExpectedInventoryItems);
        // The row stored as version 3 also ends at 2, although its inventory is left as loaded.
        EXPECT_EQ(SavedDataVersionOf(Loaded), 2);
        EXPECT_TRUE(Loaded->SlottedItems == Stored.SlottedItems) << "slots are never converted";
        EXPECT_TRUE(Loaded->UserId.Equals("Player One", ESearchCase::CaseSensitive));
    }
}

TEST_F(RPGSaveGameTest, DataWithoutAVersionCountsAsVersion2)
{
    // The values tell the two readings apart: taken as version 1, ItemB would move into
    // InventoryData as {1, 1} next to ItemA's {4, 2}, and InventoryItems would come back empty.
    FUnversionedSaveGameData Stored;
    Stored.InventoryData.Add(ItemA, FRPGItemData(4, 2));
    Stored.InventoryItems = {ItemB};
    WriteStoredSlot(Stored);

    URPGSaveGame* Loaded = LoadSlot();

    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(InOrder(Loaded->InventoryData), FInventory({{ItemA, {4, 2}}}));
    EXPECT_EQ(InventoryItemsOf(Loaded), TArray<FPrimaryAssetId>({ItemB}));
    EXPECT_EQ(SavedDataVersionOf(Loaded), 2);
}

TEST_F(RPGSaveGameTest, InventoryItemsLoadedFromVersion2AreNotWrittenAgain)
{
    FStoredSaveGameData Stored;
    Stored.SavedDataVersion = 2;
    Stored.InventoryItems = {ItemB};
    WriteStoredSlot(Stored);
    URPGSaveGame* Loaded = LoadSlot();
    ASSERT_NE(Loaded, nullptr);
    // Without this the check after the rewrite would prove nothing, since a list lost in the first
    // load would be empty then too.
    ASSERT_EQ(InventoryItemsOf(Loaded), TArray<FPrimaryAssetId>({ItemB}));

    URPGSaveGame* Rewritten = RoundTrip(Loaded);

    ASSERT_NE(Rewritten, nullptr);
    EXPECT_TRUE(InventoryItemsOf(Rewritten).IsEmpty());
    EXPECT_TRUE(Rewritten->InventoryData.IsEmpty()) << "nothing converts: the rewritten data is version 2";
}

TEST_F(RPGSaveGameTest, FreshSaveGameRoundTripsEmptyAtVersion2)
{
    URPGSaveGame* Fresh = Cast<URPGSaveGame>(UGameplayStatics::CreateSaveGameObject(URPGSaveGame::StaticClass()));
    ASSERT_NE(Fresh, nullptr);
    // Read before any saving, so the 2 comes from the new object and not from a load.
    EXPECT_EQ(SavedDataVersionOf(Fresh), 2);

    URPGSaveGame* Loaded = RoundTrip(Fresh);

    ASSERT_NE(Loaded, nullptr);
    EXPECT_TRUE(Loaded->InventoryData.IsEmpty());
    EXPECT_TRUE(Loaded->SlottedItems.IsEmpty());
    EXPECT_TRUE(Loaded->UserId.IsEmpty());
    EXPECT_TRUE(InventoryItemsOf(Loaded).IsEmpty());
    EXPECT_EQ(SavedDataVersionOf(Loaded), 2);
}

TEST_F(RPGSaveGameTest, CurrentDataRoundTripsThroughTheSlot)
{
    URPGSaveGame* Saved = NewObject<URPGSaveGame>();
    Saved->InventoryData.Add(ItemC, FRPGItemData(3, 7));
    Saved->InventoryData.Add(ItemA, FRPGItemData(-1, 0)); // stored as held: nothing is checked
    Saved->SlottedItems.Add(WeaponSlot, ItemA);
    Saved->SlottedItems.Add(FRPGItemSlot(FPrimaryAssetType("Weapon"), 99), FPrimaryAssetId());
    Saved->UserId = "Someone";

    URPGSaveGame* Loaded = RoundTrip(Saved);

    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(InOrder(Loaded->InventoryData), InOrder(Saved->InventoryData));
    EXPECT_TRUE(Loaded->SlottedItems == Saved->SlottedItems);
    EXPECT_TRUE(Loaded->UserId.Equals("Someone", ESearchCase::CaseSensitive));
}

TEST_F(RPGSaveGameTest, SavingNeverConverts)
{
    URPGSaveGame* SaveGame = NewObject<URPGSaveGame>();
    // Version 1 with a listed id is the state a load would convert, so a conversion during saving
    // would show in the three checks below.
    ReflectedField<int32>(SaveGame, "SavedDataVersion") = 1;
    InventoryItemsOf(SaveGame) = {ItemA};

    TArray<uint8> Bytes;
    ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(SaveGame, Bytes));

    EXPECT_EQ(SavedDataVersionOf(SaveGame), 1);
    EXPECT_EQ(InventoryItemsOf(SaveGame), TArray<FPrimaryAssetId>({ItemA}));
    EXPECT_TRUE(SaveGame->InventoryData.IsEmpty());
}

TEST_F(RPGSaveGameTest, SlotNamesTheClassInTheGamePackage)
{
    TArray<uint8> Bytes;
    ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(NewObject<URPGSaveGame>(), Bytes));
    // The length is passed because the bytes may contain zeros, at which a plain C string would
    // end.
    const std::string Text(reinterpret_cast<const char*>(Bytes.GetData()), static_cast<std::size_t>(Bytes.Num()));
    EXPECT_NE(Text.find("/Script/Vellmoor.RPGSaveGame"), std::string::npos);
    EXPECT_EQ(Text.find("InventoryItems"), std::string::npos) << "the deprecated field is never written";
}

TEST_F(RPGSaveGameTest, FieldsAreReflectedInDeclaredOrderWithTheirAccess)
{
    struct FFieldCase
    {
        const char* Name;
        bool bScriptVisible;
        bool bDeprecated;
    };
    // Rows follow the declaration order, because the loop pairs row and property by index.
    const FFieldCase Fields[] = {
        {"InventoryData", true, false},  {"SlottedItems", true, false},      {"UserId", true, false},
        {"InventoryItems", false, true}, {"SavedDataVersion", false, false},
    };
    const auto& Own = URPGSaveGame::StaticClass()->GetOwnProperties();
    // Fatal, since the loop runs to the size of Own and would read past the rows if the class had
    // more properties.
    ASSERT_EQ(Own.size(), std::size(Fields));
    for (std::size_t Index = 0; Index < Own.size(); ++Index)
    {
        SCOPED_TRACE(Fields[Index].Name);
        const FProperty& Property = *Own[Index];
        EXPECT_EQ(Property.GetFName(), FName(Fields[Index].Name));
        EXPECT_EQ(Property.HasAnyPropertyFlags(EPropertyFlags::BlueprintVisible), Fields[Index].bScriptVisible);
        EXPECT_EQ(Property.HasAnyPropertyFlags(EPropertyFlags::Deprecated), Fields[Index].bDeprecated);
        // Each row is either script-visible or protected, so one column answers both questions;
        // InventoryItems and SavedDataVersion are the protected ones.
        EXPECT_EQ(Property.HasAnyPropertyFlags(EPropertyFlags::Protected), !Fields[Index].bScriptVisible);
    }
    EXPECT_TRUE(URPGSaveGame::StaticClass()->IsChildOf(USaveGame::StaticClass()));
    EXPECT_FALSE(URPGSaveGame::StaticClass()->HasAnyClassFlags(EClassFlags::Abstract));
}
} // namespace
