/*
 * Maps slot names to .sav files and reads, replaces, deletes or sets them aside. A write goes to a
 * temporary file with its own name, is flushed and closed, and only then replaces the slot's file,
 * so a failure before that step leaves the previous save in place. Functions that take a slot name
 * check it before touching a file. The first use of a folder clears out stale temporary files.
 * Writes can come from the queue's worker as well as from direct callers, so the temporary-name
 * counter is atomic and the set of used folders sits behind a mutex.
 */
#include "Engine/SaveGame/SaveGameSystem.h"

#include "Core/Paths.h"
#include "Core/PlatformFile.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace
{
/**
 * Files last written before this belong to no write of this process: when it started, less a margin for file
 * systems that keep times in whole seconds (or two).
 */
const std::filesystem::file_time_type ProcessStartTime =
    std::filesystem::file_time_type::clock::now() - std::chrono::seconds(5);

// Used both to name a copy and to find it again, so the two cannot drift apart.
constexpr const char* DamagedInfix = ".damaged-";

FString SaveGamesDir()
{
    return FPaths::ProjectSavedDir() + "SaveGames/";
}

FString SlotFile(const FString& SlotName)
{
    return SaveGamesDir() + SlotName + ".sav";
}

FString FolderOf(const FString& FilePath)
{
    return FPlatformFile::FromNativePath(FPlatformFile::ToNativePath(FilePath).parent_path());
}

/** A name no other write uses, in the slot's folder so that the rename stays on one file system. */
FString TemporaryFileFor(const FString& SlotPath)
{
    static std::atomic<uint64> Counter{0};
    // In process 812 the first write to Hero.sav uses Hero.sav.812.0.tmp. Keep this form in step
    // with ParseTemporaryFileName, or leftovers will no longer be recognised.
    return SlotPath + FString::Printf(".%u.%llu.tmp", FPlatformFile::GetCurrentProcessId(),
                                      static_cast<unsigned long long>(Counter.fetch_add(1)));
}

bool IsAllDigits(const std::string& Text)
{
    // Ten digits are enough for any 32-bit id, and the limit keeps the callers' stoull and stoll
    // from throwing on a number that is too large.
    return !Text.empty() && Text.size() <= 10 &&
           std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; });
}

/** The writer's process id when FileName is one of our temporary files ("<Slot>.sav.<pid>.<n>.tmp"). */
bool ParseTemporaryFileName(const std::string& FileName, uint32& OutProcessId)
{
    const std::string Suffix = ".tmp";
    // The size test comes first so that the subtraction cannot wrap; compare returns nonzero when
    // the ending differs.
    if (FileName.size() <= Suffix.size() || FileName.compare(FileName.size() - Suffix.size(), Suffix.size(), Suffix))
    {
        return false;
    }
    const std::string Stem = FileName.substr(0, FileName.size() - Suffix.size());
    // Split from the right, because a slot name may hold dots itself. "My.Slot.sav.812.3.tmp"
    // gives counter 3, process 812 and the rest "My.Slot.sav". A dot at position 0 is ruled out
    // below, since searching from CounterDot - 1 would wrap around.
    const std::size_t CounterDot = Stem.rfind('.');
    const std::size_t ProcessDot =
        CounterDot == std::string::npos || CounterDot == 0 ? std::string::npos : Stem.rfind('.', CounterDot - 1);
    if (ProcessDot == std::string::npos || !IsAllDigits(Stem.substr(CounterDot + 1)) ||
        !IsAllDigits(Stem.substr(ProcessDot + 1, CounterDot - ProcessDot - 1)) ||
        !Stem.substr(0, ProcessDot).ends_with(".sav"))
    {
        return false;
    }
    OutProcessId = static_cast<uint32>(std::stoull(Stem.substr(ProcessDot + 1, CounterDot - ProcessDot - 1)));
    return true;
}

/**
 * Cleans each save folder once per process, before the first read or write in it. The record is never destroyed:
 * a save's worker thread may still write while the process exits.
 */
void UseSaveFolder(const FString& Folder)
{
    static std::mutex* Mutex = new std::mutex;
    static std::set<std::string>* Used = new std::set<std::string>;
    std::lock_guard<std::mutex> Lock(*Mutex);
    // True only for a folder not seen before. The lock is held during the cleaning, so another
    // thread cannot start writing there until it is finished.
    if (Used->insert(Folder.ToStdString()).second)
    {
        FSaveGameSystem::RemoveStaleTemporaryFiles(Folder);
    }
}

std::error_code WriteAllAndFlush(const FString& Path, const TArray<uint8>& Bytes)
{
    FPlatformFile::FWriteHandle File;
    std::error_code Error = FPlatformFile::OpenForWrite(Path, File);
    if (!Error)
    {
        Error = FPlatformFile::Write(File, Bytes.GetData(), Bytes.Num());
    }
    if (!Error)
    {
        Error = FPlatformFile::Flush(File);
    }
    // Closed after a failure too, so the caller can delete the file. A close error still fails the
    // write, but an earlier error is the one reported.
    const std::error_code CloseError = FPlatformFile::Close(File);
    return Error ? Error : CloseError;
}

// Prints the reason and returns false, so a caller can report and fail in one statement.
bool ReportFailedWrite(const FString& FilePath, const char* Step, const std::string& Reason)
{
    std::fprintf(stderr, "Save game %s not written: %s: %s\n", *FilePath, Step, Reason.c_str());
    return false;
}

/** The numbers n of the slot's "<Slot>.sav.damaged-<n>" copies, in the folder, oldest (lowest) first. */
TArray<int64> FindDamagedCopies(const FString& SlotPath)
{
    const std::filesystem::path Native = FPlatformFile::ToNativePath(SlotPath);
    const std::string Prefix = FPlatformFile::FromNativePath(Native.filename()).ToStdString() + DamagedInfix;
    std::vector<int64> Numbers;
    std::error_code Error;
    // With an error_code the iterator does not throw on a missing or unreadable folder; the
    // listing just ends with what was found so far.
    for (std::filesystem::directory_iterator It(Native.parent_path(), Error), End; !Error && It != End;
         It.increment(Error))
    {
        const std::string Name = FPlatformFile::FromNativePath(It->path().filename()).ToStdString();
        // For Hero.sav, "Hero.sav.damaged-12" yields 12, while "Hero.sav.damaged-old" is passed
        // over.
        if (Name.starts_with(Prefix) && IsAllDigits(Name.substr(Prefix.size())))
        {
            Numbers.push_back(std::stoll(Name.substr(Prefix.size())));
        }
    }
    // Directory order is unspecified, and SetDamagedSlotAside relies on the highest number being
    // last.
    std::sort(Numbers.begin(), Numbers.end());
    TArray<int64> Result;
    for (const int64 Number : Numbers)
    {
        Result.Add(Number);
    }
    return Result;
}
} // namespace

bool FSaveGameSystem::IsValidSlotName(const FString& SlotName)
{
    // Single dots are allowed but a double one is refused wherever it stands: "A.B" passes, "A..B"
    // does not.
    if (SlotName.IsEmpty() || SlotName.Len() > MaxSlotNameLength || SlotName.Contains(".."))
    {
        return false;
    }
    for (const char Character : SlotName.ToStdString())
    {
        // char may be signed; without the cast, bytes of 0x80 and above, as in UTF-8 letters,
        // could turn negative and be refused as control characters.
        const unsigned char Byte = static_cast<unsigned char>(Character);
        if (Byte < 0x20 || Byte == 0x7F || Character == '/' || Character == '\\' || Character == ':')
        {
            return false;
        }
    }
    return true;
}

FString FSaveGameSystem::GetSlotPath(const FString& SlotName)
{
    return IsValidSlotName(SlotName) ? SlotFile(SlotName) : FString();
}

// LoadGame, SetDamagedSlotAside and DeleteGame all go through here, which gives them the name
// check and the folder cleaning.
bool FSaveGameSystem::DoesSaveGameExist(const FString& SlotName)
{
    if (!IsValidSlotName(SlotName))
    {
        return false;
    }
    UseSaveFolder(FolderOf(SlotFile(SlotName)));
    return FPlatformFile::FileExists(SlotFile(SlotName));
}

bool FSaveGameSystem::SaveGame(const FString& SlotName, const TArray<uint8>& Bytes)
{
    return IsValidSlotName(SlotName) && WriteFileAtomically(GetSlotPath(SlotName), Bytes);
}

bool FSaveGameSystem::WriteFileAtomically(const FString& FilePath, const TArray<uint8>& Bytes)
{
    // Checked before anything touches the disk, so an oversized save leaves the previous file as
    // it was.
    if (Bytes.Num() > MaxSaveGameSize)
    {
        return ReportFailedWrite(FilePath, "checking its size",
                                 std::to_string(Bytes.Num()) + " bytes, more than the " +
                                     std::to_string(MaxSaveGameSize) + " that a load accepts");
    }
    const FString Folder = FolderOf(FilePath);
    // An empty Folder means the path has no directory part, so there is nothing to make.
    if (const std::error_code Error = Folder.IsEmpty() ? std::error_code() : FPlatformFile::MakeDirectory(Folder))
    {
        return ReportFailedWrite(FilePath, "making its folder", Error.message());
    }
    UseSaveFolder(Folder);
    const FString Temporary = TemporaryFileFor(FilePath);
    if (const std::error_code Error = WriteAllAndFlush(Temporary, Bytes))
    {
        // Removes the partial file; the slot's own file has not been touched at this point.
        FPlatformFile::DeleteFile(Temporary);
        return ReportFailedWrite(FilePath, "writing its temporary file", Error.message());
    }
    if (const std::error_code Error = FPlatformFile::ReplaceFile(Temporary, FilePath))
    {
        FPlatformFile::DeleteFile(Temporary);
        return ReportFailedWrite(FilePath, "replacing it", Error.message());
    }
    return true;
}

bool FSaveGameSystem::LoadGame(const FString& SlotName, TArray<uint8>& OutBytes)
{
    OutBytes.Empty();
    // The read reports an error that tests false on success, hence the negation. A missing slot
    // and a failed read both return false.
    return DoesSaveGameExist(SlotName) && !FPlatformFile::ReadFile(SlotFile(SlotName), MaxSaveGameSize, OutBytes);
}

FString FSaveGameSystem::SetDamagedSlotAside(const FString& SlotName)
{
    if (!DoesSaveGameExist(SlotName))
    {
        return FString();
    }
    const FString SlotPath = SlotFile(SlotName);
    TArray<int64> Existing = FindDamagedCopies(SlotPath);
    // One above the highest number, not the count, because older copies get deleted: with copies
    // 3, 4 and 5 the next is 6.
    const int64 Next = Existing.Num() > 0 ? Existing.Last() + 1 : 1;
    const FString Aside = SlotPath + DamagedInfix + FString(std::to_string(Next));
    if (const std::error_code Error = FPlatformFile::ReplaceFile(SlotPath, Aside))
    {
        std::fprintf(stderr, "Save game %s cannot be loaded, and could not be moved aside to %s: %s\n", *SlotPath,
                     *Aside, Error.message().c_str());
        return FString();
    }
    std::fprintf(stderr, "Save game %s cannot be loaded (damaged or not a save game); kept as %s\n", *SlotPath, *Aside);
    // Existing was listed before the move, so the - 1 leaves room for the new copy. With a limit
    // of 3 and old copies 3, 4 and 5, only 3 is deleted, leaving 4, 5 and the new 6.
    for (int32 Index = 0; Index + MaxDamagedCopies - 1 < Existing.Num(); ++Index)
    {
        FPlatformFile::DeleteFile(SlotPath + DamagedInfix + FString(std::to_string(Existing[Index])));
    }
    return Aside;
}

int32 FSaveGameSystem::RemoveStaleTemporaryFiles(const FString& Folder)
{
    const uint32 OwnProcess = FPlatformFile::GetCurrentProcessId();
    int32 Removed = 0;
    std::error_code Error;
    for (std::filesystem::directory_iterator It(FPlatformFile::ToNativePath(Folder), Error), End; !Error && It != End;
         It.increment(Error))
    {
        uint32 Writer = 0;
        std::error_code EntryError;
        if (!It->is_regular_file(EntryError) ||
            !ParseTemporaryFileName(FPlatformFile::FromNativePath(It->path().filename()).ToStdString(), Writer))
        {
            continue;
        }
        // A file with our own id may belong to a write in progress, so the id alone never condemns
        // it.
        const bool bWriterGone = Writer != OwnProcess && !FPlatformFile::IsProcessRunning(Writer);
        const std::filesystem::file_time_type Written = It->last_write_time(EntryError);
        // Process ids are reused, so a leftover can carry the id of a running process, even this
        // one; its age then decides. If the time cannot be read, only a writer that is gone allows
        // the deletion.
        if ((bWriterGone || (!EntryError && Written < ProcessStartTime)) &&
            !FPlatformFile::DeleteFile(FPlatformFile::FromNativePath(It->path())))
        {
            ++Removed;
        }
    }
    return Removed;
}

bool FSaveGameSystem::DeleteGame(const FString& SlotName)
{
    // Returns false for a slot without a file as well as for a failed deletion.
    return DoesSaveGameExist(SlotName) && !FPlatformFile::DeleteFile(SlotFile(SlotName));
}
