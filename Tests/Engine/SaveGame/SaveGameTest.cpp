/*
 * Checks that save-game objects survive being stored and loaded through slot files, memory buffers
 * and the asynchronous save queue, and that bad input is refused. Each test runs on a fixture
 * holding its own world and temporary save folder, which also supplies a record with varied field
 * values and a way to write arbitrary bytes as a slot. Stored data is a header followed by tagged
 * properties; the payload builders and the damage table make broken forms of both, and loading any
 * of them must give null. Asynchronous saves report through delegates, which run when the queue
 * delivers completions, either on an engine tick or by a direct call.
 */
#include "SaveGameTestTypes.h"

#include "Core/MemoryReader.h"
#include "Core/MemoryWriter.h"
#include "CoreUObject/TaggedPropertySerialization.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/SaveGame/AsyncSaveGameQueue.h"
#include "Engine/SaveGame/SaveGameHeader.h"
#include "Engine/SaveGame/SaveGameSystem.h"
#include "TemporarySavedDir.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace
{
/** A test's own world (for the object system) and its own saved folder. */
class SaveGameTest : public ::testing::Test
{
protected:
    // Members are constructed in this order and destroyed in reverse, so the object system exists
    // for as long as the saved folder does.
    FTestWorld World;
    FTemporarySavedDir SavedDir;

    // Goes through the same factory the game uses, so the record starts with its constructed
    // defaults. The result is not checked here; CreateSaveGameObjectMakesOnlyConcreteSaveGames is
    // the test that asserts it is not null.
    static USaveGameTestRecord* NewRecord()
    {
        return Cast<USaveGameTestRecord>(UGameplayStatics::CreateSaveGameObject(USaveGameTestRecord::StaticClass()));
    }

    // Gives the stored fields values that a narrow or careless format would lose: an Int64 beyond
    // 32 bits, a Double beyond the range of float, text with a non-ASCII letter, quotes and a line
    // break, and the largest int32. A new stored field should be set here and compared in
    // ExpectSameStoredFields, or the round trips will not cover it.
    static USaveGameTestRecord* FilledRecord()
    {
        USaveGameTestRecord* Record = NewRecord();
        Record->bFlag = true;
        Record->Byte = 200;
        Record->Int = -123456;
        Record->Int64 = -(1ll << 40) - 5;
        Record->Float = 0.1f;
        Record->Double = -2.5e300;
        Record->Name = FName("Sword_3");
        Record->Str = "Hello, Élan \"quoted\"\nline";
        Record->Text = FText::FromString("Shown text");
        Record->Mood = ESaveGameTestMood::Furious;
        Record->Entry = {4, "Entry", FPrimaryAssetId("Potion", "Health")};
        Record->AssetId = FPrimaryAssetId("Weapon", "Axe");
        Record->Numbers = {3, -1, 2147483647};
        Record->Entries = {{1, "A", FPrimaryAssetId()}, {2, "", FPrimaryAssetId("Skill", "Fire")}};
        Record->AssetIds = {FPrimaryAssetId("Token", "Coin"), FPrimaryAssetId()};
        // Zed goes in before Amy, so the insertion order differs from the alphabetical one and a
        // map that came back sorted would be noticed by KeysInOrder.
        Record->Scores.Add(FName("Zed"), 9);
        Record->Scores.Add(FName("Amy"), -3);
        Record->EntriesById.Add(FPrimaryAssetId("Weapon", "Bow"), {5, "Bow", FPrimaryAssetId("Weapon", "Bow")});
        // A default asset id is used as a key here, so an empty id has to survive as a map key as
        // well as a plain value.
        Record->EntriesById.Add(FPrimaryAssetId(), {0, "Empty", FPrimaryAssetId()});
        return Record;
    }

    // Gives the path where a slot's file is expected on disk, so tests can look at or write the
    // file without going through the save functions. The name is not validated here.
    std::filesystem::path SlotFile(const FString& SlotName) const
    {
        return SavedDir.SaveGamesDir() / FPlatformFile::ToNativePath(SlotName + ".sav");
    }

    // Puts bytes into a slot without adding a header or checking them, which is how damaged and
    // older data gets in front of the loader. The stream is closed when the function returns, so a
    // load right after it sees the whole file.
    void WriteRawSlot(const FString& SlotName, const TArray<uint8>& Bytes) const
    {
        // The folder may not exist yet when a test writes a raw slot before saving anything.
        std::filesystem::create_directories(SavedDir.SaveGamesDir());
        // Truncation matters because DamagedSlotsLoadAsNull reuses one slot: bytes of a longer
        // earlier case must not trail a shorter one. Binary mode keeps line-break bytes unchanged.
        std::ofstream File(SlotFile(SlotName), std::ios::binary | std::ios::trunc);
        File.write(reinterpret_cast<const char*>(Bytes.GetData()), Bytes.Num());
    }
};

// Compares only the fields that are meant to be stored. TransientCounter, OldScore and Reference
// are left out on purpose, since they are expected to differ after a load; the tests that care
// check them separately.
void ExpectSameStoredFields(const USaveGameTestRecord& Expected, const USaveGameTestRecord& Actual)
{
    EXPECT_EQ(Expected.bFlag, Actual.bFlag);
    EXPECT_EQ(Expected.Byte, Actual.Byte);
    EXPECT_EQ(Expected.Int, Actual.Int);
    EXPECT_EQ(Expected.Int64, Actual.Int64);
    // Exact equality is intended for both floating-point fields: storing must keep the value
    // itself, not a rounded text form of it.
    EXPECT_EQ(Expected.Float, Actual.Float);
    EXPECT_EQ(Expected.Double, Actual.Double);
    EXPECT_EQ(Expected.Name, Actual.Name);
    // Compares the spelling too, so a difference that name equality might overlook, such as letter
    // case, still fails.
    EXPECT_EQ(Expected.Name.ToString().ToStdString(), Actual.Name.ToString().ToStdString());
    EXPECT_TRUE(Expected.Str.Equals(Actual.Str, ESearchCase::CaseSensitive)) << *Actual.Str;
    EXPECT_TRUE(Expected.Text.EqualTo(Actual.Text));
    EXPECT_EQ(Expected.Mood, Actual.Mood);
    EXPECT_EQ(Expected.Entry, Actual.Entry);
    EXPECT_EQ(Expected.AssetId, Actual.AssetId);
    EXPECT_EQ(Expected.Numbers, Actual.Numbers);
    EXPECT_EQ(Expected.Entries, Actual.Entries);
    EXPECT_EQ(Expected.AssetIds, Actual.AssetIds);
    EXPECT_TRUE(Expected.Scores == Actual.Scores);
    EXPECT_TRUE(Expected.EntriesById == Actual.EntriesById);
}

// Lists the keys in the map's own iteration order, so that two maps can be compared by order and
// not only by content.
TArray<FString> KeysInOrder(const TMap<FName, int32>& Map)
{
    TArray<FString> Keys;
    for (const auto& Pair : Map)
    {
        Keys.Add(Pair.Key.ToString());
    }
    return Keys;
}

TEST_F(SaveGameTest, SlotRoundTripKeepsEveryStoredKind)
{
    USaveGameTestRecord* Saved = FilledRecord();
    // These three fields must not be stored. They get values other than their defaults, so finding
    // 0 or null after the load shows that the data did not carry them.
    Saved->TransientCounter = 77;
    Saved->OldScore = 55;
    Saved->Reference = Saved;

    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Saved, "RoundTrip", 0));
    EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist("RoundTrip", 0));
    USaveGameTestRecord* Loaded = Cast<USaveGameTestRecord>(UGameplayStatics::LoadGameFromSlot("RoundTrip", 0));

    ASSERT_NE(Loaded, nullptr);
    // Loading must build a new object; getting the saved one back would make the field comparison
    // meaningless.
    EXPECT_NE(Loaded, Saved);
    ExpectSameStoredFields(*Saved, *Loaded);
    EXPECT_EQ(KeysInOrder(Loaded->Scores), KeysInOrder(Saved->Scores)) << "maps keep their order";
    EXPECT_EQ(Loaded->TransientCounter, 0) << "transient fields are not stored";
    EXPECT_EQ(Loaded->OldScore, 0) << "deprecated fields are not written";
    EXPECT_EQ(Loaded->Reference, nullptr) << "object references are not stored";
    EXPECT_EQ(Loaded->LoadingSerializeCalls, 1) << "loading runs the object's Serialize once";
    EXPECT_EQ(Saved->LoadingSerializeCalls, 0) << "saving is not a load";
}

TEST_F(SaveGameTest, DefaultsAndEmptyContainersRoundTrip)
{
    USaveGameTestRecord* Saved = NewRecord();
    TArray<uint8> Bytes;
    ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(Saved, Bytes));
    USaveGameTestRecord* Loaded = Cast<USaveGameTestRecord>(UGameplayStatics::LoadGameFromMemory(Bytes));
    ASSERT_NE(Loaded, nullptr);
    ExpectSameStoredFields(*Saved, *Loaded);
}

// Reads into an object that already holds data, which LoadGameFromMemory cannot show because it
// returns a new object. Numbers starts with four elements, 3, -1, 2147483647 and 99, and must end
// with the three that were saved.
TEST_F(SaveGameTest, LoadingOverwritesContainersRatherThanAppending)
{
    USaveGameTestRecord* Saved = FilledRecord();
    TArray<uint8> Bytes;
    ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(Saved, Bytes));

    USaveGameTestRecord* Target = FilledRecord();
    Target->Numbers.Add(99);
    Target->Scores.Add(FName("Extra"), 1);
    FMemoryReader Reader(Bytes);
    FSaveGameHeader Header;
    // The header comes first in the data, so it has to be read to move the reader to the payload
    // before the object reads its properties.
    Header.Serialize(Reader);
    Target->Serialize(Reader);
    ASSERT_FALSE(Reader.IsError());
    ExpectSameStoredFields(*Saved, *Target);
}

// Writes a payload with the old class but puts the current class's path in the header, so the
// loader creates a USaveGameTestRecord and has to match the stored fields to it by name and type.
TEST_F(SaveGameTest, DataOfAnOlderLayoutLoadsByName)
{
    USaveGameTestOldRecord* Old = NewObject<USaveGameTestOldRecord>();
    Old->Int = 42;
    // Double is text in the old class, so the stored type does not match the current field. The
    // loader has to skip this value and still read the fields after it, such as OldScore.
    Old->Double = "not a double any more";
    Old->OldScore = 17;
    Old->RemovedField = 5;
    TArray<uint8> Payload;
    FMemoryWriter Writer(Payload);
    Old->Serialize(Writer);
    // MakeSaveData adds a valid header, so this slot passes the header checks and the test depends
    // only on how the properties are matched.
    WriteRawSlot("Old", FSaveGameHeader::MakeSaveData(USaveGameTestRecord::StaticClass()->GetPathName(), Payload));

    USaveGameTestRecord* Loaded = Cast<USaveGameTestRecord>(UGameplayStatics::LoadGameFromSlot("Old", 0));

    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Loaded->Int, 42);
    EXPECT_EQ(Loaded->Double, 0.0) << "a field stored with another type keeps its default";
    EXPECT_EQ(Loaded->OldScore, 17) << "deprecated fields are read from data that holds them";
    // The loaded record now holds 17 in its deprecated field. Saving it and loading the result
    // shows that the value is dropped on writing, even when it is not the default.
    TArray<uint8> Rewritten;
    ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(Loaded, Rewritten));
    USaveGameTestRecord* Again = Cast<USaveGameTestRecord>(UGameplayStatics::LoadGameFromMemory(Rewritten));
    ASSERT_NE(Again, nullptr);
    EXPECT_EQ(Again->OldScore, 0) << "and never written again";
}

TEST_F(SaveGameTest, EnumerationsAreStoredByName)
{
    // A number without a name (an enumerator removed since) still loads as that number.
    USaveGameTestRecord* Saved = NewRecord();
    Saved->Mood = static_cast<ESaveGameTestMood>(3);
    TArray<uint8> Bytes;
    ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(Saved, Bytes));
    USaveGameTestRecord* Loaded = Cast<USaveGameTestRecord>(UGameplayStatics::LoadGameFromMemory(Bytes));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(static_cast<int32>(Loaded->Mood), 3);

    Saved->Mood = ESaveGameTestMood::Curious;
    ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(Saved, Bytes));
    // The string is built from a pointer and a length because the data can contain zero bytes, at
    // which a plain C string would end.
    const std::string Named(reinterpret_cast<const char*>(Bytes.GetData()), static_cast<std::size_t>(Bytes.Num()));
    EXPECT_NE(Named.find("ESaveGameTestMood::Curious"), std::string::npos);
}

// A null class and the abstract base class both give null, and a null object cannot be saved. The
// failed save must not leave a slot behind either.
TEST_F(SaveGameTest, CreateSaveGameObjectMakesOnlyConcreteSaveGames)
{
    EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(nullptr), nullptr);
    EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(USaveGame::StaticClass()), nullptr);
    USaveGameTestRecord* Record = NewRecord();
    ASSERT_NE(Record, nullptr);
    EXPECT_EQ(Record->Entry.Count, 1) << "constructed defaults";
    EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(nullptr, "Null", 0));
    EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist("Null", 0));
}

// The second save is shorter than the first because Numbers is emptied. If the old file were
// overwritten in place, its tail would remain, and data with extra bytes at the end is refused on
// load.
TEST_F(SaveGameTest, SavingReplacesTheSlotWholeAndLeavesNoTemporaryFile)
{
    USaveGameTestRecord* Record = FilledRecord();
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Record, "Slot", 0));
    Record->Numbers.Empty();
    Record->Int = 8;
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Record, "Slot", 0));

    USaveGameTestRecord* Loaded = Cast<USaveGameTestRecord>(UGameplayStatics::LoadGameFromSlot("Slot", 0));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Loaded->Int, 8);
    EXPECT_TRUE(Loaded->Numbers.IsEmpty());
    TArray<FString> Files;
    // Lists the whole folder instead of testing for one known name, so a leftover file fails the
    // test whatever it is called.
    for (const auto& File : std::filesystem::directory_iterator(SavedDir.SaveGamesDir()))
    {
        Files.Add(FString(File.path().filename().string()));
    }
    EXPECT_EQ(Files, TArray<FString>({"Slot.sav"}));
}

// A second delete and a load of a slot that was never saved must fail in the ordinary way, with
// false and null, so callers need not check for existence first.
TEST_F(SaveGameTest, DeleteGameInSlotRemovesOnlyAnExistingSlot)
{
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(NewRecord(), "Doomed", 0));
    EXPECT_TRUE(UGameplayStatics::DeleteGameInSlot("Doomed", 0));
    EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist("Doomed", 0));
    EXPECT_EQ(UGameplayStatics::LoadGameFromSlot("Doomed", 0), nullptr);
    EXPECT_FALSE(UGameplayStatics::DeleteGameInSlot("Doomed", 0));
    EXPECT_EQ(UGameplayStatics::LoadGameFromSlot("NeverSaved", 0), nullptr);
}

TEST_F(SaveGameTest, SlotNamesThatCouldLeaveTheSaveFolderFailCleanly)
{
    // Covers parent folders, both kinds of separator, a drive prefix, control characters, the
    // empty name and a name one character over the limit. The last entry passes its length of 5
    // explicitly, because otherwise the string would end at the embedded zero and become a plain
    // "Nul".
    const FString Names[] = {
        "",
        "..",
        "../Escaped",
        "..\\Escaped",
        "Sub/Slot",
        "Sub\\Slot",
        "/Escaped",
        "C:Escaped",
        "Line\nBreak",
        FString(std::string(FSaveGameSystem::MaxSlotNameLength + 1, 'a')),
        FString(std::string("Nul\0x", 5)),
    };
    USaveGameTestRecord* Record = FilledRecord();
    // A real slot named Escaped is saved first. If a bad name such as "../Escaped" were cleaned up
    // to "Escaped" instead of refused, the existence, load and delete checks below would hit this
    // slot and fail.
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Record, "Escaped", 0));
    for (const FString& Name : Names)
    {
        SCOPED_TRACE(*Name);
        EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(Record, Name, 0));
        EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(Name, 0));
        EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(Name, 0), nullptr);
        EXPECT_FALSE(UGameplayStatics::DeleteGameInSlot(Name, 0));
        // Declared inside the loop so each name starts with an empty list; one false per name
        // means the delegate ran exactly once, without any delivery call.
        TArray<bool> Results;
        UGameplayStatics::AsyncSaveGameToSlot(Record, Name, 0,
                                              FAsyncSaveGameToSlotDelegate::CreateLambda(
                                                  [&Results](const FString&, int32, bool bOk) { Results.Add(bOk); }));
        EXPECT_EQ(Results, TArray<bool>({false})) << "a refused name completes at once, failed";
    }
    EXPECT_EQ(FAsyncSaveGameQueue::Get().NumPending(), 0);
    // These are places above the save folder that a name climbing out of it could reach.
    EXPECT_FALSE(std::filesystem::exists(SavedDir.Root() / "Saved" / "Escaped.sav"));
    EXPECT_FALSE(std::filesystem::exists(SavedDir.Root() / "Escaped.sav"));
    EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist("Escaped", 0)) << "the slot of that plain name is untouched";

    // Spaces, non-ASCII letters, inner dots and a leading dot are all allowed, so the name check
    // must not be tightened to letters and digits or refuse every dot.
    for (const FString& Good : {FString("Slot 1"), FString("Élan"), FString("a.b"), FString(".hidden")})
    {
        SCOPED_TRACE(*Good);
        EXPECT_TRUE(UGameplayStatics::SaveGameToSlot(Record, Good, 0));
        EXPECT_NE(UGameplayStatics::LoadGameFromSlot(Good, 0), nullptr);
    }
}

/** Tagged payload bytes with one array tag whose count claims far more elements than the data holds. */
TArray<uint8> PayloadWithHugeArrayCount()
{
    // Each tag is written as name, type, size in bytes and value, and the name "None" ends the
    // list. The other payload builders below follow the same layout.
    TArray<uint8> Payload;
    FMemoryWriter Writer(Payload);
    FString Name = "Numbers";
    FString Type = "TArray<int32>";
    // The size is correct: 4 bytes for the count and 4 for the single element. Only the count is
    // false, so the loader has to compare it with the data that is left; reserving 2147483647
    // elements of 4 bytes would ask for almost 8 GiB.
    int32 Size = 8;
    int32 Count = 0x7FFFFFFF;
    int32 First = 1;
    FString End = "None";
    Writer << Name << Type << Size << Count << First << End;
    return Payload;
}

/** Tagged payload whose tag claims a value larger than the rest of the data. */
TArray<uint8> PayloadWithOversizedTag()
{
    TArray<uint8> Payload;
    FMemoryWriter Writer(Payload);
    FString Name = "Int";
    FString Type = "int32";
    // The tag claims 1000 bytes, but only the 4 bytes of the value follow. No closing "None" is
    // written because the data already ends inside the claimed value.
    int32 Size = 1000;
    int32 Value = 1;
    Writer << Name << Type << Size << Value;
    return Payload;
}

/** Tagged payload whose int32 tag says 2 bytes: the value read overruns its tag. */
TArray<uint8> PayloadWithShortTag()
{
    TArray<uint8> Payload;
    FMemoryWriter Writer(Payload);
    FString Name = "Int";
    FString Type = "int32";
    // Reading an int32 takes 4 bytes while the tag grants 2, so the reader ends up 2 bytes past
    // where the tag says the value stops.
    int32 Size = 2;
    int32 Value = 1;
    FString End = "None";
    Writer << Name << Type << Size << Value << End;
    return Payload;
}

// Tagged payload whose bool holds 7. Name, type, size and ending are all correct, so the value
// itself is the only reason to refuse it.
TArray<uint8> PayloadWithBadBool()
{
    TArray<uint8> Payload;
    FMemoryWriter Writer(Payload);
    FString Name = "bFlag";
    FString Type = "bool";
    int32 Size = 1;
    uint8 Value = 7;
    FString End = "None";
    Writer << Name << Type << Size << Value << End;
    return Payload;
}

// One way to spoil a save. Damage gets the bytes of a good slot and the path of the record class
// and returns the bytes to store; a case uses whichever of the two it needs. It is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct FDamage
{
    const char* Label;
    TArray<uint8> (*Damage)(const TArray<uint8>& Good, const FString& ClassPath);
};

// Keeps the first Keep bytes. The limit is clamped to the array's length, so asking for more than
// there is copies everything instead of reading past the end.
TArray<uint8> Truncated(const TArray<uint8>& Good, int32 Keep)
{
    return TArray<uint8>(Good.GetData(), std::min(Keep, Good.Num()));
}

// The first cases cut, alter or replace a whole file, so they test the header and its checks. The
// cases from "unknown class" on build their data with MakeSaveData, which gives them a valid
// header; their refusal has to come from looking up the class or reading the payload. A new case
// that spoils the payload's structure belongs in the second group, otherwise the checksum would
// catch it first.
const FDamage Damages[] = {
    {"empty file", [](const TArray<uint8>&, const FString&) { return TArray<uint8>(); }},
    {"three bytes", [](const TArray<uint8>& Good, const FString&) { return Truncated(Good, 3); }},
    {"header cut in the class path", [](const TArray<uint8>& Good, const FString&) { return Truncated(Good, 14); }},
    {"last byte missing", [](const TArray<uint8>& Good, const FString&) { return Truncated(Good, Good.Num() - 1); }},
    {"half the file", [](const TArray<uint8>& Good, const FString&) { return Truncated(Good, Good.Num() / 2); }},
    {"wrong magic",
     [](const TArray<uint8>& Good, const FString&)
     {
         TArray<uint8> Bytes = Good;
         Bytes[0] ^= 0xFF;
         return Bytes;
     }},
    {"newer format version",
     [](const TArray<uint8>& Good, const FString&)
     {
         TArray<uint8> Bytes = Good;
         Bytes[4] += 1;
         return Bytes;
     }},
    {"payload byte flipped",
     [](const TArray<uint8>& Good, const FString&)
     {
         TArray<uint8> Bytes = Good;
         // The length is unchanged and only one bit differs, so comparing sizes cannot find this;
         // it takes the checksum over the payload.
         Bytes[Bytes.Num() - 20] ^= 0x01;
         return Bytes;
     }},
    {"extra byte at the end",
     [](const TArray<uint8>& Good, const FString&)
     {
         TArray<uint8> Bytes = Good;
         // Data longer than announced is damage too, even when everything before the extra byte is
         // intact.
         Bytes.Add(0);
         return Bytes;
     }},
    {"garbage",
     [](const TArray<uint8>&, const FString&)
     {
         TArray<uint8> Bytes;
         // A fixed start value makes the garbage the same on every run, so a failure can be
         // repeated. The unsigned arithmetic wraps by definition.
         uint32 State = 12345;
         for (int32 Index = 0; Index < 4096; ++Index)
         {
             State = State * 1664525u + 1013904223u;
             // Takes the top byte, because the low bits of a generator of this kind repeat after
             // very short periods.
             Bytes.Add(static_cast<uint8>(State >> 24));
         }
         return Bytes;
     }},
    {"unknown class", [](const TArray<uint8>&, const FString&)
     { return FSaveGameHeader::MakeSaveData("/Script/SaveGameTests.NoSuchSaveGame", TArray<uint8>()); }},
    {"class that is not a save game", [](const TArray<uint8>&, const FString&)
     { return FSaveGameHeader::MakeSaveData("/Script/Engine.World", TArray<uint8>()); }},
    {"abstract save-game class", [](const TArray<uint8>&, const FString&)
     { return FSaveGameHeader::MakeSaveData(USaveGame::StaticClass()->GetPathName(), TArray<uint8>()); }},
    {"empty payload", [](const TArray<uint8>&, const FString& ClassPath)
     { return FSaveGameHeader::MakeSaveData(ClassPath, TArray<uint8>()); }},
    {"checked garbage payload",
     [](const TArray<uint8>&, const FString& ClassPath) {
         // The payload is garbage but its header is built to match it, so it passes the checksum
         // and has to be refused while the properties are read.
         return FSaveGameHeader::MakeSaveData(ClassPath, TArray<uint8>({0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3}));
     }},
    {"array count beyond the data", [](const TArray<uint8>&, const FString& ClassPath)
     { return FSaveGameHeader::MakeSaveData(ClassPath, PayloadWithHugeArrayCount()); }},
    {"tag larger than the data", [](const TArray<uint8>&, const FString& ClassPath)
     { return FSaveGameHeader::MakeSaveData(ClassPath, PayloadWithOversizedTag()); }},
    {"value longer than its tag", [](const TArray<uint8>&, const FString& ClassPath)
     { return FSaveGameHeader::MakeSaveData(ClassPath, PayloadWithShortTag()); }},
    {"bool that is neither 0 nor 1", [](const TArray<uint8>&, const FString& ClassPath)
     { return FSaveGameHeader::MakeSaveData(ClassPath, PayloadWithBadBool()); }},
};

TEST_F(SaveGameTest, DamagedSlotsLoadAsNull)
{
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(FilledRecord(), "Good", 0));
    TArray<uint8> Good;
    ASSERT_TRUE(FSaveGameSystem::LoadGame("Good", Good));
    // The undamaged bytes must load first; otherwise every null below could come from a bad
    // starting point and not from the damage.
    ASSERT_NE(UGameplayStatics::LoadGameFromMemory(Good), nullptr);
    const FString ClassPath = USaveGameTestRecord::StaticClass()->GetPathName();

    for (const FDamage& Case : Damages)
    {
        SCOPED_TRACE(Case.Label);
        WriteRawSlot("Damaged", Case.Damage(Good, ClassPath));
        // Existence only means that the file is there, even if it is empty. Callers still have to
        // handle null from a load after this returns true.
        EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist("Damaged", 0));
        EXPECT_EQ(UGameplayStatics::LoadGameFromSlot("Damaged", 0), nullptr);
    }
}

TEST_F(SaveGameTest, AsyncSaveCompletesOnTheGameThreadAtTheNextEngineTick)
{
    FTestEngine Engine;
    USaveGameTestRecord* Record = FilledRecord();
    struct FCompletion
    {
        FString SlotName;
        int32 UserIndex;
        bool bSuccess;
        // Records where the callback ran, to be compared with the thread that calls Tick.
        std::thread::id Thread;
    };
    TArray<FCompletion> Completions;

    UGameplayStatics::AsyncSaveGameToSlot(Record, "Async", 3,
                                          FAsyncSaveGameToSlotDelegate::CreateLambda(
                                              [&Completions](const FString& Slot, int32 User, bool bOk) {
                                                  Completions.Add({Slot, User, bOk, std::this_thread::get_id()});
                                              }));
    const int32 SavedInt = Record->Int;
    Record->Int = 999; // changes after the call are not part of this write
    EXPECT_TRUE(Completions.IsEmpty()) << "the completion waits for the game thread's tick";
    // A save counts as pending until its completion has been delivered, not just until the file is
    // written, so this is 1 however fast the write was.
    EXPECT_EQ(FAsyncSaveGameQueue::Get().NumPending(), 1);

    Engine->Tick(FTestWorld::DeltaSeconds);

    ASSERT_EQ(Completions.Num(), 1);
    EXPECT_EQ(Completions[0].SlotName, "Async");
    EXPECT_EQ(Completions[0].UserIndex, 3);
    EXPECT_TRUE(Completions[0].bSuccess);
    EXPECT_EQ(Completions[0].Thread, std::this_thread::get_id());
    EXPECT_TRUE(std::filesystem::is_regular_file(SlotFile("Async")));
    USaveGameTestRecord* Loaded = Cast<USaveGameTestRecord>(UGameplayStatics::LoadGameFromSlot("Async", 3));
    ASSERT_NE(Loaded, nullptr);
    // Must be the -123456 from FilledRecord and not the 999 set after the call: the record's
    // contents are taken during the call itself.
    EXPECT_EQ(Loaded->Int, SavedInt);
    Engine->Tick(FTestWorld::DeltaSeconds);
    EXPECT_EQ(Completions.Num(), 1) << "a completion runs once";
}

// One record is changed between the calls, so each save has to keep its own snapshot. The delegate
// logs Value on success and -Value on failure, so the single comparison with 1, 2, 3 checks both
// order and results.
TEST_F(SaveGameTest, AsyncSavesCompleteInOrderAndTheLastOneWins)
{
    USaveGameTestRecord* Record = NewRecord();
    TArray<int32> Order;
    for (int32 Value = 1; Value <= 3; ++Value)
    {
        Record->Int = Value;
        UGameplayStatics::AsyncSaveGameToSlot(
            Record, "Ordered", 0,
            FAsyncSaveGameToSlotDelegate::CreateLambda([&Order, Value](const FString&, int32, bool bOk)
                                                       { Order.Add(bOk ? Value : -Value); }));
    }
    // Called right after queueing with no pause, yet all three must be delivered, so this call has
    // to wait for writes still in progress. It returns the number of completions delivered.
    EXPECT_EQ(FAsyncSaveGameQueue::Get().DeliverCompletions(), 3);
    EXPECT_EQ(Order, TArray<int32>({1, 2, 3}));
    USaveGameTestRecord* Loaded = Cast<USaveGameTestRecord>(UGameplayStatics::LoadGameFromSlot("Ordered", 0));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Loaded->Int, 3);
}

// A completion may start another save, but one call delivers only what was queued before it.
// Without that limit, a completion that keeps saving could hold DeliverCompletions in an endless
// loop.
TEST_F(SaveGameTest, AsyncSaveStartedByACompletionIsDeliveredAtTheNextCall)
{
    USaveGameTestRecord* Record = NewRecord();
    TArray<FString> Log;
    FAsyncSaveGameToSlotDelegate Second = FAsyncSaveGameToSlotDelegate::CreateLambda(
        [&Log](const FString& Slot, int32, bool bOk) { Log.Add(Slot + (bOk ? " ok" : " failed")); });
    UGameplayStatics::AsyncSaveGameToSlot(Record, "First", 0,
                                          FAsyncSaveGameToSlotDelegate::CreateLambda(
                                              [&Log, Record, Second](const FString& Slot, int32, bool bOk)
                                              {
                                                  Log.Add(Slot + (bOk ? " ok" : " failed"));
                                                  // Runs while the queue is delivering, so the queue
                                                  // must accept new entries at that moment. Second is
                                                  // captured by value and does not depend on the local
                                                  // variable.
                                                  UGameplayStatics::AsyncSaveGameToSlot(Record, "Second", 0, Second);
                                              }));

    EXPECT_EQ(FAsyncSaveGameQueue::Get().DeliverCompletions(), 1);
    EXPECT_EQ(Log, TArray<FString>({"First ok"}));
    EXPECT_EQ(FAsyncSaveGameQueue::Get().DeliverCompletions(), 1);
    EXPECT_EQ(Log, TArray<FString>({"First ok", "Second ok"}));
}

// A null object is refused before anything is queued: the delegate runs with false during the
// call, nothing stays pending and no slot appears.
TEST_F(SaveGameTest, AsyncSaveOfNothingFailsInsideTheCall)
{
    TArray<bool> Results;
    UGameplayStatics::AsyncSaveGameToSlot(
        nullptr, "Nothing", 0,
        FAsyncSaveGameToSlotDelegate::CreateLambda([&Results](const FString&, int32, bool bOk) { Results.Add(bOk); }));
    EXPECT_EQ(Results, TArray<bool>({false}));
    EXPECT_EQ(FAsyncSaveGameQueue::Get().NumPending(), 0);
    EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist("Nothing", 0));
}

TEST_F(SaveGameTest, CompletionRunsOnItsLiveObjectOnly)
{
    USaveGameTestListener* Live = NewObject<USaveGameTestListener>();
    // Rooting keeps this listener through the garbage collection below; only Doomed is meant to
    // go.
    Live->AddToRoot();
    USaveGameTestListener* Doomed = NewObject<USaveGameTestListener>();
    for (USaveGameTestListener* Listener : {Live, Doomed})
    {
        UGameplayStatics::AsyncSaveGameToSlot(
            NewRecord(), Listener == Live ? "Live" : "Orphan", 1,
            FAsyncSaveGameToSlotDelegate::CreateUObject(Listener, &USaveGameTestListener::OnSaveFinished));
    }
    Doomed->MarkPendingKill();
    // Collects between queueing and delivery, the window in which a listener can disappear. The
    // records from the loop are not rooted either, so the writes must not need them after the
    // call. Doomed must not be used from here on.
    CollectGarbage();

    // Counts finished saves, not callbacks that ran: two are delivered although only Live is still
    // there to be told.
    EXPECT_EQ(FAsyncSaveGameQueue::Get().DeliverCompletions(), 2);

    EXPECT_EQ(Live->Completed, TArray<FString>({"Live/1/ok"}));
    // Saved for user 1 but looked up for user 0, so the user index does not separate slots; it is
    // only passed on to the completion, as "Live/1/ok" shows.
    EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist("Orphan", 0)) << "the write itself still happens";
    Live->RemoveFromRoot();
}

// Uses the property serializer directly on a structure, with no save-game object and no header
// around it.
TEST_F(SaveGameTest, TaggedPropertiesOfAStructureRoundTrip)
{
    FSaveGameTestEntry Entry{12, "Twelve", FPrimaryAssetId("Weapon", "Mace")};
    TArray<uint8> Bytes;
    FMemoryWriter Writer(Bytes);
    SerializeTaggedProperties(Writer, FSaveGameTestEntry::StaticStruct(), &Entry);
    FSaveGameTestEntry Read;
    FMemoryReader Reader(Bytes);
    SerializeTaggedProperties(Reader, FSaveGameTestEntry::StaticStruct(), &Read);
    EXPECT_FALSE(Reader.IsError());
    // Everything written must also be read, including the end of the property list, so that data
    // placed after a structure would start at the right position.
    EXPECT_EQ(Reader.Tell(), Reader.TotalSize());
    EXPECT_EQ(Read, Entry);
}
} // namespace
