// The platform-independent half of the file layer: path conversion, reading, temporary folders and the fault hook.
// What differs per platform is in Posix/ and Windows/ (PlatformFileImpl.h).
#include "Core/PlatformFile.h"

#include "PlatformFileImpl.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <random>

namespace
{
// Never destroyed: a save's worker thread may still write while the process exits.
std::mutex& FaultHookMutex()
{
    static std::mutex* Mutex = new std::mutex;
    return *Mutex;
}

FPlatformFile::FFaultHook& FaultHook()
{
    static FPlatformFile::FFaultHook* Hook = new FPlatformFile::FFaultHook;
    return *Hook;
}

std::error_code AskFaultHook(FPlatformFile::EOperation Operation, const FString& Path)
{
    // The hook is copied under the lock but called after it is released, so a hook may call
    // SetFaultHook or another file operation without a deadlock. With no hook set, the answer is
    // an empty error code, which means carry on.
    FPlatformFile::FFaultHook Hook;
    {
        std::lock_guard<std::mutex> Lock(FaultHookMutex());
        Hook = FaultHook();
    }
    return Hook ? Hook(Operation, Path) : std::error_code();
}

/** Puts the entry of Path (a renamed file, a new folder) on the disk by syncing the folder that holds it. */
std::error_code SyncDirectoryOf(const std::filesystem::path& Path)
{
    // The parent of a bare name such as "save.bin" is an empty path, which the platform's
    // SyncDirectory has to accept. The hook is told the folder, not the file in it.
    const std::filesystem::path Folder = Path.parent_path();
    if (const std::error_code Fault =
            AskFaultHook(FPlatformFile::EOperation::SyncDirectory, FPlatformFile::FromNativePath(Folder)))
    {
        return Fault;
    }
    return PlatformFileImpl::SyncDirectory(Folder);
}

// Shared body of both ReadFile forms. The output is emptied first, so a failed read leaves no old
// contents behind. The size is checked before memory is reserved; MaxBytes must not be negative,
// since the unsigned cast would turn it into a huge limit.
template <typename TBytes>
std::error_code ReadWholeFile(const FString& Path, int64 MaxBytes, TBytes& OutBytes)
{
    OutBytes = TBytes();
    const std::filesystem::path Native = FPlatformFile::ToNativePath(Path);
    std::error_code Error;
    if (!std::filesystem::is_regular_file(Native, Error))
    {
        // A folder exists but is not a regular file, which sets no error by itself, so it is
        // reported as a missing file.
        return Error ? Error : std::make_error_code(std::errc::no_such_file_or_directory);
    }
    const std::uintmax_t Size = std::filesystem::file_size(Native, Error);
    if (Error)
    {
        return Error;
    }
    if (Size > static_cast<std::uintmax_t>(MaxBytes))
    {
        return std::make_error_code(std::errc::file_too_large);
    }
    std::ifstream Stream(Native, std::ios::binary);
    std::string Bytes;
    Bytes.resize(static_cast<std::size_t>(Size));
    // A file that shrank after its size was taken makes the read come up short and gives io_error.
    // An empty file skips the read and succeeds.
    if (!Stream || (Size > 0 && !Stream.read(Bytes.data(), static_cast<std::streamsize>(Size))))
    {
        return std::make_error_code(std::errc::io_error);
    }
    if constexpr (std::is_same_v<TBytes, FString>)
    {
        OutBytes = FString(std::move(Bytes));
    }
    else
    {
        OutBytes.SetNum(static_cast<int32>(Bytes.size()));
        std::copy(Bytes.begin(), Bytes.end(), reinterpret_cast<char*>(OutBytes.GetData()));
    }
    return {};
}
} // namespace

FPlatformFile::FWriteHandle::~FWriteHandle()
{
    // The result of this close is dropped, so code that needs to know about a failed close must
    // call Close itself before the handle goes away.
    FPlatformFile::Close(*this);
}

// The source is left invalid, so just one of the two handles closes the native file.
FPlatformFile::FWriteHandle::FWriteHandle(FWriteHandle&& Other) noexcept
    : Native(std::exchange(Other.Native, InvalidNative))
    , Path(std::move(Other.Path))
{
}

FPlatformFile::FWriteHandle& FPlatformFile::FWriteHandle::operator=(FWriteHandle&& Other) noexcept
{
    // Without this test, a handle moved onto itself would close its own file. Otherwise the file
    // held so far is closed before the new one is taken over.
    if (this != &Other)
    {
        FPlatformFile::Close(*this);
        Native = std::exchange(Other.Native, InvalidNative);
        Path = std::move(Other.Path);
    }
    return *this;
}

std::filesystem::path FPlatformFile::ToNativePath(const FString& Path)
{
    // The char8_t form is read as UTF-8 everywhere; a plain std::string would be read in the system's code page.
    const std::string& Bytes = Path.ToStdString();
    return std::filesystem::path(std::u8string(Bytes.begin(), Bytes.end()));
}

FString FPlatformFile::FromNativePath(const std::filesystem::path& Path)
{
    // The generic form uses forward slashes on every platform, as the path code in FPaths does.
    const std::u8string Bytes = Path.generic_u8string();
    return FString(std::string(Bytes.begin(), Bytes.end()));
}

bool FPlatformFile::FileExists(const FString& Path)
{
    std::error_code Error;
    // Errors count as "no": a folder, or a path that cannot be examined, gives false.
    return std::filesystem::is_regular_file(ToNativePath(Path), Error);
}

std::error_code FPlatformFile::ReadFile(const FString& Path, int64 MaxBytes, TArray<uint8>& OutBytes)
{
    return ReadWholeFile(Path, MaxBytes, OutBytes);
}

std::error_code FPlatformFile::ReadFile(const FString& Path, int64 MaxBytes, FString& OutText)
{
    return ReadWholeFile(Path, MaxBytes, OutText);
}

std::error_code FPlatformFile::OpenForWrite(const FString& Path, FWriteHandle& OutHandle)
{
    // A file still open in OutHandle is closed even if the new one then fails to open. The handle
    // is filled in only on success, so after an error it is closed.
    Close(OutHandle);
    if (const std::error_code Fault = AskFaultHook(EOperation::OpenForWrite, Path))
    {
        return Fault;
    }
    intptr_t Native = FWriteHandle::InvalidNative;
    if (const std::error_code Error = PlatformFileImpl::OpenForWrite(ToNativePath(Path), Native))
    {
        return Error;
    }
    OutHandle.Native = Native;
    OutHandle.Path = Path;
    return {};
}

std::error_code FPlatformFile::Write(FWriteHandle& Handle, const uint8* Data, int64 Count)
{
    if (!Handle.IsOpen())
    {
        return std::make_error_code(std::errc::bad_file_descriptor);
    }
    // A fault from the hook takes the place of the write: no bytes reach the file, and the handle
    // stays open for the caller to close.
    if (const std::error_code Fault = AskFaultHook(EOperation::Write, Handle.Path))
    {
        return Fault;
    }
    return PlatformFileImpl::Write(Handle.Native, Data, Count);
}

// ReplaceFile does not flush the file it moves, so contents that must survive a power loss need
// this call before the rename.
std::error_code FPlatformFile::Flush(FWriteHandle& Handle)
{
    if (!Handle.IsOpen())
    {
        return std::make_error_code(std::errc::bad_file_descriptor);
    }
    if (const std::error_code Fault = AskFaultHook(EOperation::Flush, Handle.Path))
    {
        return Fault;
    }
    return PlatformFileImpl::Flush(Handle.Native);
}

std::error_code FPlatformFile::Close(FWriteHandle& Handle)
{
    if (!Handle.IsOpen())
    {
        return {};
    }
    // The handle is marked closed before the platform call, so a close that fails is not tried
    // again on a native value that may by then belong to another file. A second Close finds
    // nothing open and succeeds.
    const intptr_t Native = std::exchange(Handle.Native, FWriteHandle::InvalidNative);
    Handle.Path = FString();
    return PlatformFileImpl::Close(Native);
}

std::error_code FPlatformFile::ReplaceFile(const FString& From, const FString& To)
{
    if (const std::error_code Fault = AskFaultHook(EOperation::Replace, To))
    {
        return Fault;
    }
    const std::filesystem::path NativeTo = ToNativePath(To);
    if (const std::error_code Error = PlatformFileImpl::MoveReplacing(ToNativePath(From), NativeTo))
    {
        return Error;
    }
    // An error from here comes after the rename: To already has the new contents, but the change
    // may not be on the disk yet. Callers can't read every error as "the old file is still there".
    return SyncDirectoryOf(NativeTo);
}

std::error_code FPlatformFile::DeleteFile(const FString& Path)
{
    if (const std::error_code Fault = AskFaultHook(EOperation::Delete, Path))
    {
        return Fault;
    }
    std::error_code Error;
    // Removing a file that does not exist is not an error.
    std::filesystem::remove(ToNativePath(Path), Error);
    return Error;
}

std::error_code FPlatformFile::MakeDirectory(const FString& Path)
{
    // Normalizing first keeps "a/../b" from creating "a" along the way.
    const std::filesystem::path Native = ToNativePath(Path).lexically_normal();
    std::error_code Error;
    // A folder that already exists succeeds before the hook is asked, so a fault can only hit a
    // call that has something to make.
    if (std::filesystem::is_directory(Native, Error))
    {
        return {};
    }
    if (const std::error_code Fault = AskFaultHook(EOperation::MakeDirectory, Path))
    {
        return Fault;
    }
    // Parents first, each synced into its own parent, so that the whole chain survives a power loss.
    std::filesystem::path Partial;
    // For "/var/game/" the parts are "/", "var", "game" and an empty one. The root and the empty
    // part are skipped; if "/var" exists, only "/var/game" is made, and then "/var" is synced.
    for (const std::filesystem::path& Part : Native)
    {
        Partial /= Part;
        if (Part.empty() || Partial.relative_path().empty())
        {
            continue;
        }
        bool bMade = false;
        if (const std::error_code PartError = PlatformFileImpl::MakeOneDirectory(Partial, bMade))
        {
            return PartError;
        }
        if (const std::error_code SyncError = bMade ? SyncDirectoryOf(Partial) : std::error_code())
        {
            return SyncError;
        }
    }
    return {};
}

FString FPlatformFile::MakeTemporaryDirectory(const FString& Prefix)
{
    static std::atomic<uint64> Counter{0};
    std::error_code Error;
    const std::filesystem::path Base = std::filesystem::temp_directory_path(Error);
    if (Error)
    {
        return FString();
    }
    // The call counter fills the upper 32 bits of the seed, so calls within one process get
    // different seeds even if random_device repeats a value; the process id helps to tell
    // processes apart.
    std::mt19937_64 Random(std::random_device{}() ^ (Counter.fetch_add(1) << 32) ^ GetCurrentProcessId());
    for (int32 Attempt = 0; Attempt < 100; ++Attempt)
    {
        const FString Name = Prefix + FString::Printf("-%016llx", static_cast<unsigned long long>(Random()));
        const std::filesystem::path Candidate = Base / ToNativePath(Name);
        // True means that this call made the folder, so no other process can have been given the
        // same one. A name already taken leads to another attempt, up to 100; other errors end the
        // search with an empty string.
        if (std::filesystem::create_directory(Candidate, Error))
        {
            return FromNativePath(Candidate) + "/";
        }
        if (Error && Error != std::errc::file_exists)
        {
            return FString();
        }
    }
    return FString();
}

std::error_code FPlatformFile::DeleteDirectoryTree(const FString& Path)
{
    std::error_code Error;
    // The fault hook is not asked here, and a path that does not exist is no error.
    std::filesystem::remove_all(ToNativePath(Path), Error);
    return Error;
}

uint32 FPlatformFile::GetCurrentProcessId()
{
    return PlatformFileImpl::CurrentProcessId();
}

bool FPlatformFile::IsProcessRunning(uint32 ProcessId)
{
    return PlatformFileImpl::IsProcessRunning(ProcessId);
}

void FPlatformFile::SetFaultHook(FFaultHook Hook)
{
    // An operation on another thread that has already copied the old hook may still call it after
    // this returns. Setting an empty hook turns the faults off.
    std::lock_guard<std::mutex> Lock(FaultHookMutex());
    FaultHook() = std::move(Hook);
}
