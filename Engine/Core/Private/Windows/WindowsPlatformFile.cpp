// The file layer on Windows: wide paths, files opened for sharing so that a reader never blocks the rename of the
// next save, FlushFileBuffers for the file's bytes and a write-through move for the replace.
#include "PlatformFileImpl.h"

#include "Windows/WindowsHeaders.h"

#include <limits>

namespace
{
std::error_code LastError()
{
    return std::error_code(static_cast<int>(::GetLastError()), std::system_category());
}

HANDLE ToHandle(intptr_t Native)
{
    return reinterpret_cast<HANDLE>(Native);
}
} // namespace

std::error_code PlatformFileImpl::OpenForWrite(const std::filesystem::path& Path, intptr_t& OutNative)
{
    const HANDLE File = ::CreateFileW(Path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (File == INVALID_HANDLE_VALUE)
    {
        return LastError();
    }
    OutNative = reinterpret_cast<intptr_t>(File);
    return {};
}

std::error_code PlatformFileImpl::Write(intptr_t Native, const uint8* Data, int64 Count)
{
    int64 Done = 0;
    while (Done < Count)
    {
        const DWORD Chunk = static_cast<DWORD>(std::min<int64>(Count - Done, std::numeric_limits<DWORD>::max() / 2));
        DWORD Written = 0;
        if (!::WriteFile(ToHandle(Native), Data + Done, Chunk, &Written, nullptr))
        {
            return LastError();
        }
        if (Written == 0)
        {
            return std::make_error_code(std::errc::no_space_on_device);
        }
        Done += Written;
    }
    return {};
}

std::error_code PlatformFileImpl::Flush(intptr_t Native)
{
    return ::FlushFileBuffers(ToHandle(Native)) ? std::error_code() : LastError();
}

std::error_code PlatformFileImpl::Close(intptr_t Native)
{
    return ::CloseHandle(ToHandle(Native)) ? std::error_code() : LastError();
}

std::error_code PlatformFileImpl::MoveReplacing(const std::filesystem::path& From, const std::filesystem::path& To)
{
    return ::MoveFileExW(From.c_str(), To.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? std::error_code()
               : LastError();
}

std::error_code PlatformFileImpl::MakeOneDirectory(const std::filesystem::path& Path, bool& bOutMade)
{
    bOutMade = ::CreateDirectoryW(Path.c_str(), nullptr) != 0;
    if (bOutMade)
    {
        return {};
    }
    const std::error_code Error = LastError();
    const DWORD Attributes = ::GetFileAttributesW(Path.c_str());
    const bool bIsFolder = Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return Error.value() == ERROR_ALREADY_EXISTS && bIsFolder ? std::error_code() : Error;
}

std::error_code PlatformFileImpl::SyncDirectory(const std::filesystem::path&)
{
    // A folder cannot be flushed on Windows: NTFS journals its entries, and the move is made with write-through.
    return {};
}

uint32 PlatformFileImpl::CurrentProcessId()
{
    return static_cast<uint32>(::GetCurrentProcessId());
}

bool PlatformFileImpl::IsProcessRunning(uint32 ProcessId)
{
    const HANDLE Process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, ProcessId);
    if (!Process)
    {
        // Access denied: it runs, as another user.
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    }
    DWORD ExitCode = 0;
    const bool bRunning = ::GetExitCodeProcess(Process, &ExitCode) && ExitCode == STILL_ACTIVE;
    ::CloseHandle(Process);
    return bRunning;
}
