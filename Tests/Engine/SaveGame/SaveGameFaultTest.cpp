// The save system when things go wrong on the disk: damaged slots, writes killed or refused, oversized saves.
#include "SaveGameTestTypes.h"

#include "Core/MemoryReader.h"
#include "Core/PlatformFile.h"
#include "CoreUObject/Casts.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/SaveGame/AsyncSaveGameQueue.h"
#include "Engine/SaveGame/SaveGameHeader.h"
#include "Engine/SaveGame/SaveGameSystem.h"
#include "TemporarySavedDir.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Returns the whole file unchanged; binary mode keeps line endings as they are. A file that cannot
// be opened gives an empty string, just like an empty file.
std::string ReadBytes(const std::filesystem::path& Path)
{
    std::ifstream File(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
}

// Writes around the save system, so a test can plant any content under a slot's name. Missing
// folders are created and old content is replaced.
void WriteBytes(const std::filesystem::path& Path, const std::string& Bytes)
{
    std::filesystem::create_directories(Path.parent_path());
    // The stream is a temporary, so the file is closed at the end of this statement and the next
    // step sees all the bytes.
    std::ofstream(Path, std::ios::binary | std::ios::trunc) << Bytes;
}

/** The names of the files in Folder, sorted. */
std::vector<std::string> FileNames(const std::filesystem::path& Folder)
{
    std::vector<std::string> Names;
    std::error_code Error;
    // The error_code overloads do not throw for a missing folder: the loop is skipped and the list
    // stays empty.
    for (std::filesystem::directory_iterator It(Folder, Error), End; !Error && It != End; It.increment(Error))
    {
        Names.push_back(FPlatformFile::FromNativePath(It->path().filename()).ToStdString());
    }
    // The order of a directory listing is unspecified, so the names are sorted to be comparable
    // with a fixed list.
    std::sort(Names.begin(), Names.end());
    return Names;
}

bool HasTemporaryFile(const std::filesystem::path& Folder)
{
    for (const std::string& Name : FileNames(Folder))
    {
        if (Name.ends_with(".tmp"))
        {
            return true;
        }
    }
    return false;
}

/** Where the payload starts; the header's last field is the payload's CRC. */
std::size_t HeaderSize(const std::string& Bytes)
{
    // Reads the header with the real serializer and takes the reader's position as its size, so
    // the tests need no fixed offset. Bytes must still hold an undamaged header.
    TArray<uint8> Data;
    Data.SetNum(static_cast<int32>(Bytes.size()));
    std::copy(Bytes.begin(), Bytes.end(), reinterpret_cast<char*>(Data.GetData()));
    FMemoryReader Reader(Data);
    FSaveGameHeader Header;
    Header.Serialize(Reader);
    return static_cast<std::size_t>(Reader.Tell());
}

/** Fails the chosen operations as a full disk or a read-only folder would, for the test's life. */
class FScopedFileFault
{
public:
    FScopedFileFault(FPlatformFile::EOperation Failing, std::errc Error)
    {
        // The hook holds both values by copy and does not refer to this object. For other
        // operations it returns a default error_code, which means no fault, so they go through as
        // usual.
        FPlatformFile::SetFaultHook([Failing, Error](FPlatformFile::EOperation Operation, const FString&)
                                    { return Operation == Failing ? std::make_error_code(Error) : std::error_code(); });
    }
    // Clears the hook instead of restoring an earlier one, so two faults must not be nested.
    ~FScopedFileFault() { FPlatformFile::SetFaultHook({}); }
    // Copying is ruled out because the first copy to be destroyed would end the fault for the
    // others.
    FScopedFileFault(const FScopedFileFault&) = delete;
    FScopedFileFault& operator=(const FScopedFileFault&) = delete;
};

// GoogleTest builds a new fixture for each test, so each starts with its own World and SavedDir.
class SaveGameFaultTest : public ::testing::Test
{
protected:
    FTestWorld World;
    FTemporarySavedDir SavedDir;

    // Value marks the save, so that LoadedValue can tell later which of several writes is on the
    // disk.
    static USaveGameTestRecord* Record(int32 Value)
    {
        USaveGameTestRecord* Made =
            Cast<USaveGameTestRecord>(UGameplayStatics::CreateSaveGameObject(USaveGameTestRecord::StaticClass()));
        Made->Int = Value;
        Made->Str = "Sword of the player";
        return Made;
    }

    // Returns -1 when the slot cannot be loaded, so tests should save other values than that.
    // Loading is not a plain read: a damaged slot is moved aside by it.
    static int32 LoadedValue(const FString& SlotName)
    {
        const auto* Loaded = Cast<USaveGameTestRecord>(UGameplayStatics::LoadGameFromSlot(SlotName, 0));
        return Loaded ? Loaded->Int : -1;
    }

    std::filesystem::path SlotFile(const std::string& Name) const { return SavedDir.SaveGamesDir() / (Name + ".sav"); }
};

TEST_F(SaveGameFaultTest, ASlotThatCannotBeLoadedIsMovedAsideBeforeAnythingCanReplaceIt)
{
    const struct
    {
        const char* Damage;
        // Gets the intact bytes and the size of their header, and changes the bytes in place.
        void (*Apply)(std::string& Bytes, std::size_t HeaderSize);
    } Cases[] = {
        {"truncated", [](std::string& Bytes, std::size_t) { Bytes.resize(Bytes.size() - 3); }},
        {"one bit flipped in the payload", [](std::string& Bytes, std::size_t) { Bytes[Bytes.size() - 2] ^= 0x10; }},
        {"wrong CRC", [](std::string& Bytes, std::size_t HeaderSize) { Bytes[HeaderSize - 1] ^= 0x01; }},
        {"empty", [](std::string& Bytes, std::size_t) { Bytes.clear(); }},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Damage);
        // The copies moved aside are numbered, so the folder has to be emptied for each case to
        // find its copy under -1.
        std::filesystem::remove_all(SavedDir.SaveGamesDir());
        ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Record(7), "SaveGame", 0));
        std::string Damaged = ReadBytes(SlotFile("SaveGame"));
        // HeaderSize is evaluated before Apply runs, so it still reads the undamaged header.
        Case.Apply(Damaged, HeaderSize(Damaged));
        WriteBytes(SlotFile("SaveGame"), Damaged);

        testing::internal::CaptureStderr();
        EXPECT_EQ(UGameplayStatics::LoadGameFromSlot("SaveGame", 0), nullptr);
        const std::string Log = testing::internal::GetCapturedStderr();

        EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist("SaveGame", 0)) << "loading fails as before";
        const std::filesystem::path Aside = SavedDir.SaveGamesDir() / "SaveGame.sav.damaged-1";
        EXPECT_EQ(ReadBytes(Aside), Damaged) << "every byte the player had is kept";
        EXPECT_NE(Log.find(FPlatformFile::FromNativePath(Aside).ToStdString()), std::string::npos) << Log;

        // The slot's name is free again after the move, so a new save must work and, as checked
        // below, leave the copy alone.
        ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Record(8), "SaveGame", 0)) << "the fresh save goes in its place";
        EXPECT_EQ(LoadedValue("SaveGame"), 8);
        EXPECT_EQ(ReadBytes(Aside), Damaged);
    }
}

TEST_F(SaveGameFaultTest, OnlyTheNewestDamagedCopiesAreKept)
{
    // The numbers go on rising while only three copies stay: after five damaged loads, 1 and 2 are
    // gone and 3, 4 and 5 remain.
    for (int32 Attempt = 1; Attempt <= 5; ++Attempt)
    {
        WriteBytes(SlotFile("Hero"), "damage " + std::to_string(Attempt));
        testing::internal::CaptureStderr();
        EXPECT_EQ(UGameplayStatics::LoadGameFromSlot("Hero", 0), nullptr);
        // The text is not needed, but the capture has to be ended because GoogleTest allows only
        // one at a time.
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(FileNames(SavedDir.SaveGamesDir()),
              (std::vector<std::string>{"Hero.sav.damaged-3", "Hero.sav.damaged-4", "Hero.sav.damaged-5"}));
    EXPECT_EQ(ReadBytes(SavedDir.SaveGamesDir() / "Hero.sav.damaged-5"), "damage 5");
    EXPECT_EQ(UGameplayStatics::LoadGameFromSlot("Missing", 0), nullptr);
    EXPECT_EQ(FileNames(SavedDir.SaveGamesDir()).size(), 3u) << "a missing slot moves nothing";
}

TEST_F(SaveGameFaultTest, StaleTemporaryFilesOfKilledWritesAreRemovedAtFirstUseOfTheFolder)
{
    // A temporary file is named after its slot file, followed by the writer's process id, a number
    // and ".tmp". The id decides whether its writer can still be running.
    const std::string Own = std::to_string(FPlatformFile::GetCurrentProcessId());
    const std::string Gone = "2147483000"; // no process has this id
    const struct
    {
        std::string Name;
        bool bOld;
        bool bKept;
    } Files[] = {
        {"SaveGame.sav." + Gone + ".4.tmp", false, false}, // its writer was killed
        {"SaveGame.sav." + Own + ".17.tmp", true, false},  // older than this process: a former one with our id
        {"SaveGame.sav." + Own + ".18.tmp", false, true},  // may be a write of this process
        {"Other.sav." + Gone + ".1.tmp", false, false},    // any slot's
        {"Notes." + Gone + ".1.tmp", false, true},         // not a slot's
        {"SaveGame.sav." + Gone + ".x.tmp", false, true},  // not of our naming
        {"SaveGame.sav", false, true},
    };
    for (const auto& File : Files)
    {
        const std::filesystem::path Path = SavedDir.SaveGamesDir() / File.Name;
        WriteBytes(Path, "partial");
        // An id can be used again by a later process, so the id alone does not prove that a file
        // is ours. Setting the time back one hour makes the file older than this process.
        if (File.bOld)
        {
            std::filesystem::last_write_time(Path,
                                             std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        }
    }

    // Only the side effect matters: this is the first call that makes the save system use the
    // folder, so the cleaning happens here. The files above were written without the save system
    // and had to be there first.
    UGameplayStatics::DoesSaveGameExist("SaveGame", 0);

    for (const auto& File : Files)
    {
        EXPECT_EQ(std::filesystem::exists(SavedDir.SaveGamesDir() / File.Name), File.bKept) << File.Name;
    }
}

TEST_F(SaveGameFaultTest, TheRenameAndEveryNewFolderAreSyncedToTheDisk)
{
    std::vector<std::pair<FPlatformFile::EOperation, std::string>> Operations;
    // The hook serves as a recorder here: it notes the operations in order and lets each succeed.
    FPlatformFile::SetFaultHook(
        [&Operations](FPlatformFile::EOperation Operation, const FString& Path)
        {
            Operations.emplace_back(Operation, Path.ToStdString());
            return std::error_code();
        });
    // The result is kept and checked only after the hook is cleared. A failing ASSERT returns at
    // once and would leave a hook that refers to the local Operations.
    const bool bSaved = UGameplayStatics::SaveGameToSlot(Record(1), "SaveGame", 0);
    FPlatformFile::SetFaultHook({});
    ASSERT_TRUE(bSaved);

    const auto Utf8 = [](const std::filesystem::path& Path)
    { return FPlatformFile::FromNativePath(Path).ToStdString(); };
    // Finds the first matching operation, or gives -1 if there is none.
    const auto IndexOf = [&Operations](FPlatformFile::EOperation Operation, const std::string& Path)
    {
        for (std::size_t Index = 0; Index < Operations.size(); ++Index)
        {
            if (Operations[Index].first == Operation && Operations[Index].second == Path)
            {
                return static_cast<int>(Index);
            }
        }
        return -1;
    };
    using EOperation = FPlatformFile::EOperation;
    const int Replace = IndexOf(EOperation::Replace, Utf8(SlotFile("SaveGame")));
    ASSERT_GE(Replace, 0);
    // A rename is certain to survive a power loss only once the folder that holds it is synced, so
    // the sync has to follow directly.
    EXPECT_EQ(IndexOf(EOperation::SyncDirectory, Utf8(SavedDir.SaveGamesDir())), Replace + 1)
        << "the folder holding the rename is synced right after it";
    EXPECT_GE(IndexOf(EOperation::SyncDirectory, Utf8(SavedDir.Root() / "Saved")), 0) << "SaveGames/ was new";
    // A new folder is an entry in its parent, so Saved has to be synced before the save counts as
    // stored in SaveGames. A missing sync would give -1 and pass this comparison, which is why the
    // check above comes first.
    EXPECT_LT(IndexOf(EOperation::SyncDirectory, Utf8(SavedDir.Root() / "Saved")), Replace);
    EXPECT_GE(IndexOf(EOperation::SyncDirectory, Utf8(SavedDir.Root())), 0) << "Saved/ was new";
}

TEST_F(SaveGameFaultTest, AWriteTheReaderWouldRefuseFailsAndReachesNoDisk)
{
    const FString Path = FPlatformFile::FromNativePath(SlotFile("Big"));
    TArray<uint8> Bytes;
    // One byte more than the largest size a save may have.
    Bytes.SetNum(static_cast<int32>(FSaveGameSystem::MaxSaveGameSize) + 1);

    testing::internal::CaptureStderr();
    // Both flags start with the opposite of the expected result, so only a delegate that really
    // ran can make the checks pass.
    bool bCompleted = false;
    bool bSuccess = true;
    FAsyncSaveGameQueue::Get().Start(Path, Bytes, "Big", 0,
                                     FAsyncSaveGameToSlotDelegate::CreateLambda(
                                         [&](const FString&, int32, bool bOk)
                                         {
                                             bCompleted = true;
                                             bSuccess = bOk;
                                         }));
    // Waiting finishes the writes, and delivering then runs the delegates. The order matters, and
    // both must happen before the locals captured by the delegate go out of scope.
    FAsyncSaveGameQueue::Get().WaitForWrites();
    FAsyncSaveGameQueue::Get().DeliverCompletions();
    const std::string Log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(bCompleted);
    EXPECT_FALSE(bSuccess);
    // Neither the slot nor a temporary file may appear. A folder that was never created also gives
    // an empty list.
    EXPECT_TRUE(FileNames(SavedDir.SaveGamesDir()).empty());
    EXPECT_NE(Log.find(Path.ToStdString()), std::string::npos) << Log;

    // Exactly the limit must pass in both directions, so that writer and reader agree on the
    // largest size.
    Bytes.SetNum(static_cast<int32>(FSaveGameSystem::MaxSaveGameSize));
    ASSERT_TRUE(FSaveGameSystem::WriteFileAtomically(Path, Bytes)) << "the limit itself is a save";
    TArray<uint8> Read;
    EXPECT_TRUE(FSaveGameSystem::LoadGame("Big", Read));
    EXPECT_EQ(Read.Num(), Bytes.Num());
}

TEST_F(SaveGameFaultTest, AFailedWriteReportsFalseKeepsThePreviousSaveLeavesNothingAndIsLogged)
{
    using EOperation = FPlatformFile::EOperation;
    // The faults strike at different stages. At open there is nothing to clean up yet, while a
    // failed write, flush or replace leaves a temporary file that has to be removed.
    const struct
    {
        const char* What;
        EOperation Failing;
        std::errc Error;
    } Cases[] = {
        {"full disk at open", EOperation::OpenForWrite, std::errc::no_space_on_device},
        {"full disk while writing", EOperation::Write, std::errc::no_space_on_device},
        {"flush refused", EOperation::Flush, std::errc::io_error},
        {"read-only folder", EOperation::Replace, std::errc::read_only_file_system},
        {"permission denied", EOperation::OpenForWrite, std::errc::permission_denied},
    };
    FTestEngine Engine;
    // The save that each failed attempt must leave untouched.
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Record(1), "SaveGame", 0));
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        std::vector<int> Results;
        testing::internal::CaptureStderr();
        {
            FScopedFileFault Fault(Case.Failing, Case.Error);
            UGameplayStatics::AsyncSaveGameToSlot(
                Record(2), "SaveGame", 0,
                FAsyncSaveGameToSlotDelegate::CreateLambda([&Results](const FString&, int32, bool bOk)
                                                           { Results.push_back(bOk ? 1 : 0); }));
            // The wait has to be inside the block: the write runs asynchronously, and the fault
            // must still be set when it reaches the failing operation.
            FAsyncSaveGameQueue::Get().WaitForWrites();
        }
        // The engine tick delivers the completion, so Results is filled here and not when the
        // write ends.
        Engine->Tick(FTestWorld::DeltaSeconds);
        const std::string Log = testing::internal::GetCapturedStderr();

        // The delegate must run exactly once, for a failed save too.
        ASSERT_EQ(Results.size(), 1u);
        EXPECT_FALSE(Results[0]);
        EXPECT_EQ(LoadedValue("SaveGame"), 1) << "the previous save is kept";
        EXPECT_FALSE(HasTemporaryFile(SavedDir.SaveGamesDir()));
        EXPECT_NE(Log.find(FPlatformFile::FromNativePath(SlotFile("SaveGame")).ToStdString()), std::string::npos)
            << Log;
        // The log has to carry the system's own message for the error, so that a full disk can be
        // told from a missing permission.
        EXPECT_NE(Log.find(std::make_error_code(Case.Error).message()), std::string::npos) << Log;
    }

    std::vector<int> Results;
    UGameplayStatics::AsyncSaveGameToSlot(
        Record(3), "SaveGame", 0,
        FAsyncSaveGameToSlotDelegate::CreateLambda([&Results](const FString&, int32, bool bOk)
                                                   { Results.push_back(bOk ? 1 : 0); }));
    // The write may or may not be finished at the first tick. After the wait the second tick is
    // sure to deliver it, and the single entry in Results shows that it is not reported twice.
    Engine->Tick(FTestWorld::DeltaSeconds);
    FAsyncSaveGameQueue::Get().WaitForWrites();
    Engine->Tick(FTestWorld::DeltaSeconds);
    EXPECT_EQ(Results, std::vector<int>{1}) << "once the disk is back, saving goes on";
    EXPECT_EQ(LoadedValue("SaveGame"), 3);
}

TEST_F(SaveGameFaultTest, SlotNamesBeyondAsciiKeepOneFileName)
{
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Record(5), "Élan", 0));
    // ToNativePath turns the name into the platform's own form. A plain string handed to a path on
    // Windows would be read in the local code page and could name another file.
    EXPECT_TRUE(std::filesystem::is_regular_file(SavedDir.SaveGamesDir() / FPlatformFile::ToNativePath("Élan.sav")));
    EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist("Élan", 0));
    EXPECT_EQ(LoadedValue("Élan"), 5);
}
TEST_F(SaveGameFaultTest, ASlotNameThatIsNotUtf8RoundTripsOrFailsCleanly)
{
    // A byte name, as a file system without wide names keeps it; a wide one (Windows) has no name for it.
    const FString Name("Hero\xFF\xFE");
    // Success is not required, only agreement: if the save worked, the slot exists and loads as 6;
    // if not, it does not exist and loading gives -1.
    const bool bSaved = UGameplayStatics::SaveGameToSlot(Record(6), Name, 0);
    EXPECT_EQ(UGameplayStatics::DoesSaveGameExist(Name, 0), bSaved);
    EXPECT_EQ(LoadedValue(Name), bSaved ? 6 : -1);
    EXPECT_TRUE(UGameplayStatics::SaveGameToSlot(Record(7), "SaveGame", 0)) << "other slots are unaffected";
}

} // namespace
