/*
 * Stores each save game as one file per slot in the project's saved folder. Slot names are checked
 * before they become part of a path, so saving, loading, existence tests and deletion return false
 * for a bad name. Data goes first to a temporary file that is flushed, closed and then moved over
 * the target, so a failed write does not leave a half-written save under the slot's name.
 */
#include "Engine/SaveGameSystem.h"

#include "Core/Paths.h"
#include "Core/PlatformFile.h"

#include <atomic>

namespace
{
FString SaveGamesDir()
{
    return FPaths::ProjectSavedDir() + "SaveGames/";
}

FString SlotFile(const FString& SlotName)
{
    return SaveGamesDir() + SlotName + ".sav";
}

/** A name no other write uses, in the slot's folder so that the rename stays on one file system. */
FString TemporaryFileFor(const FString& SlotPath)
{
    // The counter separates writes within one process and the process id separates processes. The
    // first call in process 7 for "A.sav" gives "A.sav.7.0.tmp".
    static std::atomic<uint64> Counter{0};
    return SlotPath + FString::Printf(".%u.%llu.tmp", FPlatformFile::GetCurrentProcessId(),
                                      static_cast<unsigned long long>(Counter.fetch_add(1)));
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
    // Close runs whatever happened before; its error is returned only when no earlier step failed.
    const std::error_code CloseError = FPlatformFile::Close(File);
    return Error ? Error : CloseError;
}
} // namespace

bool FSaveGameSystem::IsValidSlotName(const FString& SlotName)
{
    // Two dots in a row are refused anywhere, so "a..b" fails as well as "../a".
    if (SlotName.IsEmpty() || SlotName.Len() > MaxSlotNameLength || SlotName.Contains(".."))
    {
        return false;
    }
    for (const char Character : SlotName.ToStdString())
    {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters without this cast, refusing non-ASCII names.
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

bool FSaveGameSystem::DoesSaveGameExist(const FString& SlotName)
{
    return IsValidSlotName(SlotName) && FPlatformFile::FileExists(SlotFile(SlotName));
}

bool FSaveGameSystem::SaveGame(const FString& SlotName, const TArray<uint8>& Bytes)
{
    return IsValidSlotName(SlotName) && WriteFileAtomically(GetSlotPath(SlotName), Bytes);
}

bool FSaveGameSystem::WriteFileAtomically(const FString& FilePath, const TArray<uint8>& Bytes)
{
    const FString Folder = FPlatformFile::FromNativePath(FPlatformFile::ToNativePath(FilePath).parent_path());
    // The file calls return error codes, so true means failure here and below. A path without a
    // parent folder skips this step.
    if (!Folder.IsEmpty() && FPlatformFile::MakeDirectory(Folder))
    {
        return false;
    }
    const FString Temporary = TemporaryFileFor(FilePath);
    // The || stops after a failed write, so an incomplete temporary file never replaces the
    // target.
    if (WriteAllAndFlush(Temporary, Bytes) || FPlatformFile::ReplaceFile(Temporary, FilePath))
    {
        FPlatformFile::DeleteFile(Temporary);
        return false;
    }
    return true;
}

bool FSaveGameSystem::LoadGame(const FString& SlotName, TArray<uint8>& OutBytes)
{
    // Emptied first, so a bad name or missing slot does not leave the caller's old bytes behind.
    OutBytes.Empty();
    return DoesSaveGameExist(SlotName) && !FPlatformFile::ReadFile(SlotFile(SlotName), MaxSaveGameSize, OutBytes);
}

bool FSaveGameSystem::DeleteGame(const FString& SlotName)
{
    return DoesSaveGameExist(SlotName) && !FPlatformFile::DeleteFile(SlotFile(SlotName));
}
