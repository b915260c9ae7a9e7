#include "Engine/SaveGameSystem.h"

#include "Core/Paths.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace
{
std::filesystem::path SaveGamesDir()
{
    return std::filesystem::path((FPaths::ProjectSavedDir() + "SaveGames/").ToStdString());
}

std::filesystem::path SlotFile(const FString& SlotName)
{
    return SaveGamesDir() / (SlotName + ".sav").ToStdString();
}

/** A name no other write uses, in the slot's folder so that the rename stays on one file system. */
std::filesystem::path TemporaryFileFor(const std::filesystem::path& SlotPath)
{
    static std::atomic<uint64> Counter{0};
    const FString Suffix = FString::Printf(".%d.%llu.tmp", static_cast<int32>(::getpid()),
                                           static_cast<unsigned long long>(Counter.fetch_add(1)));
    return SlotPath.parent_path() / (SlotPath.filename().string() + Suffix.ToStdString());
}

bool WriteAllAndFlush(const std::filesystem::path& Path, const TArray<uint8>& Bytes)
{
    const int File = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (File < 0)
    {
        return false;
    }
    bool bWritten = true;
    int64 Done = 0;
    while (bWritten && Done < Bytes.Num())
    {
        const ssize_t Count = ::write(File, Bytes.GetData() + Done, static_cast<std::size_t>(Bytes.Num() - Done));
        if (Count < 0 && errno == EINTR)
        {
            continue;
        }
        bWritten = Count > 0;
        Done += Count > 0 ? Count : 0;
    }
    bWritten = bWritten && ::fsync(File) == 0;
    return ::close(File) == 0 && bWritten;
}
} // namespace

bool FSaveGameSystem::IsValidSlotName(const FString& SlotName)
{
    if (SlotName.IsEmpty() || SlotName.Len() > MaxSlotNameLength || SlotName.Contains(".."))
    {
        return false;
    }
    for (const char Character : SlotName.ToStdString())
    {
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
    return IsValidSlotName(SlotName) ? FString(SlotFile(SlotName).string()) : FString();
}

bool FSaveGameSystem::DoesSaveGameExist(const FString& SlotName)
{
    std::error_code Error;
    return IsValidSlotName(SlotName) && std::filesystem::is_regular_file(SlotFile(SlotName), Error);
}

bool FSaveGameSystem::SaveGame(const FString& SlotName, const TArray<uint8>& Bytes)
{
    return IsValidSlotName(SlotName) && WriteFileAtomically(GetSlotPath(SlotName), Bytes);
}

bool FSaveGameSystem::WriteFileAtomically(const FString& FilePath, const TArray<uint8>& Bytes)
{
    const std::filesystem::path SlotPath(FilePath.ToStdString());
    std::error_code Error;
    std::filesystem::create_directories(SlotPath.parent_path(), Error);
    if (Error)
    {
        return false;
    }
    const std::filesystem::path Temporary = TemporaryFileFor(SlotPath);
    if (!WriteAllAndFlush(Temporary, Bytes))
    {
        std::filesystem::remove(Temporary, Error);
        return false;
    }
    std::filesystem::rename(Temporary, SlotPath, Error);
    if (Error)
    {
        std::filesystem::remove(Temporary, Error);
        return false;
    }
    return true;
}

bool FSaveGameSystem::LoadGame(const FString& SlotName, TArray<uint8>& OutBytes)
{
    OutBytes.Empty();
    if (!DoesSaveGameExist(SlotName))
    {
        return false;
    }
    std::ifstream File(SlotFile(SlotName), std::ios::binary | std::ios::ate);
    if (!File)
    {
        return false;
    }
    const std::streamoff Size = File.tellg();
    if (Size < 0 || Size > MaxSaveGameSize)
    {
        return false;
    }
    OutBytes.SetNum(static_cast<int32>(Size));
    File.seekg(0);
    if (Size > 0 && !File.read(reinterpret_cast<char*>(OutBytes.GetData()), Size))
    {
        OutBytes.Empty();
        return false;
    }
    return true;
}

bool FSaveGameSystem::DeleteGame(const FString& SlotName)
{
    std::error_code Error;
    return DoesSaveGameExist(SlotName) && std::filesystem::remove(SlotFile(SlotName), Error);
}
