// The file layer on POSIX systems: durability comes from fsync, of the file before it is renamed and of its folder
// after, since a rename or a new entry lives in the folder and is not on the disk until the folder is synced.
#include "PlatformFileImpl.h"

#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Call this straight after the failed system call, because a later call may overwrite errno.
std::error_code LastError()
{
    return std::error_code(errno, std::generic_category());
}
} // namespace

std::error_code PlatformFileImpl::SyncDirectory(const std::filesystem::path& Directory)
{
    // The parent of a bare file name is empty and open would reject it; such a file lives in the
    // current folder.
    const std::filesystem::path Folder = Directory.empty() ? std::filesystem::path(".") : Directory;
    const int Descriptor = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Descriptor < 0)
    {
        return LastError();
    }
    std::error_code Error;
    if (::fsync(Descriptor) != 0)
    {
        // The error is taken before close, which could change errno.
        Error = LastError();
    }
    ::close(Descriptor);
    return Error;
}

std::error_code PlatformFileImpl::OpenForWrite(const std::filesystem::path& Path, intptr_t& OutNative)
{
    // O_TRUNC drops the old contents at once, so a file that must stay whole is written under
    // another name and moved over with MoveReplacing. O_CLOEXEC keeps the descriptor out of
    // programs started with exec.
    const int Descriptor = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (Descriptor < 0)
    {
        return LastError();
    }
    OutNative = Descriptor;
    return {};
}

std::error_code PlatformFileImpl::Write(intptr_t Native, const uint8* Data, int64 Count)
{
    int64 Done = 0;
    // write may take fewer bytes than asked. With Count 10 and a first result of 6, the next round
    // sends 4 bytes from Data + 6; a call interrupted by a signal is repeated.
    while (Done < Count)
    {
        const ssize_t Written = ::write(static_cast<int>(Native), Data + Done, static_cast<std::size_t>(Count - Done));
        if (Written < 0 && errno == EINTR)
        {
            continue;
        }
        if (Written <= 0)
        {
            // A result of zero is treated as a full disk, since retrying it could loop forever.
            return Written < 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device);
        }
        Done += Written;
    }
    return {};
}

std::error_code PlatformFileImpl::Flush(intptr_t Native)
{
    return ::fsync(static_cast<int>(Native)) == 0 ? std::error_code() : LastError();
}

std::error_code PlatformFileImpl::Close(intptr_t Native)
{
    return ::close(static_cast<int>(Native)) == 0 ? std::error_code() : LastError();
}

std::error_code PlatformFileImpl::MoveReplacing(const std::filesystem::path& From, const std::filesystem::path& To)
{
    // rename works only within one file system, so From and To must be on the same one.
    return ::rename(From.c_str(), To.c_str()) == 0 ? std::error_code() : LastError();
}

std::error_code PlatformFileImpl::MakeOneDirectory(const std::filesystem::path& Path, bool& bOutMade)
{
    bOutMade = false;
    if (::mkdir(Path.c_str(), 0755) != 0)
    {
        // The error is saved before stat can change errno. An existing path is accepted only if it
        // is a folder or a link to one; a plain file there still gives file_exists.
        const std::error_code Error = LastError();
        struct stat Status;
        return Error == std::errc::file_exists && ::stat(Path.c_str(), &Status) == 0 && S_ISDIR(Status.st_mode)
                   ? std::error_code()
                   : Error;
    }
    bOutMade = true;
    return {};
}

uint32 PlatformFileImpl::CurrentProcessId()
{
    return static_cast<uint32>(::getpid());
}

// Signal 0 only checks that the process can be signalled and sends nothing. Id 0 is ruled out
// first because kill would take it as the caller's own process group.
bool PlatformFileImpl::IsProcessRunning(uint32 ProcessId)
{
    // EPERM: it runs, as another user.
    return ProcessId != 0 && (::kill(static_cast<pid_t>(ProcessId), 0) == 0 || errno == EPERM);
}
