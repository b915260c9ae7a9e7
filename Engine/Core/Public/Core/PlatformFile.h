#pragma once

#include "Core/Array.h"
#include "Core/UnrealString.h"

#include <filesystem>
#include <functional>
#include <system_error>

/**
 * The platform's file layer: the few file operations the engine needs, alike on every platform. Paths are UTF-8
 * (forward slashes work everywhere) and files are always binary, so the bytes read are the bytes written. A failed
 * operation returns its error; message() says why (the C library's or Windows' text).
 *
 * One source per platform implements the operations that differ (Private/Posix, Private/Windows); code elsewhere
 * includes no platform header. Everything here may be called from any thread.
 */
class FPlatformFile
{
public:
    /** The operations that change files, as the fault hook sees them. */
    enum class EOperation : uint8
    {
        OpenForWrite,
        Write,
        Flush,
        Replace,
        MakeDirectory,
        /** Putting a folder's entries on the disk, after a replace or a new folder in it. */
        SyncDirectory,
        Delete,
    };

    /** A file open for writing; closed when destroyed (without a flush to disk). Moves only. */
    class FWriteHandle
    {
    public:
        FWriteHandle() = default;
        ~FWriteHandle();
        FWriteHandle(FWriteHandle&& Other) noexcept;
        FWriteHandle& operator=(FWriteHandle&& Other) noexcept;
        FWriteHandle(const FWriteHandle&) = delete;
        FWriteHandle& operator=(const FWriteHandle&) = delete;

        bool IsOpen() const { return Native != InvalidNative; }
        const FString& GetPath() const { return Path; }

    private:
        friend class FPlatformFile;
        static constexpr intptr_t InvalidNative = -1;
        /** A file descriptor, or a Windows HANDLE. */
        intptr_t Native = InvalidNative;
        FString Path;
    };

    /** The native form of a UTF-8 path (wide on Windows), for std::filesystem. */
    static std::filesystem::path ToNativePath(const FString& Path);
    /** The UTF-8 form of a native path, with forward slashes. */
    static FString FromNativePath(const std::filesystem::path& Path);

    /** Whether Path names a regular file (following links). */
    static bool FileExists(const FString& Path);

    /** The whole of a regular file; fails with file_too_large, reading nothing, when it holds more than MaxBytes. */
    static std::error_code ReadFile(const FString& Path, int64 MaxBytes, TArray<uint8>& OutBytes);
    static std::error_code ReadFile(const FString& Path, int64 MaxBytes, FString& OutText);

    /** Creates Path, or empties it, for writing. */
    static std::error_code OpenForWrite(const FString& Path, FWriteHandle& OutHandle);
    /** Writes all Count bytes, or fails. */
    static std::error_code Write(FWriteHandle& Handle, const uint8* Data, int64 Count);
    /** Returns once the file's bytes are on the disk. */
    static std::error_code Flush(FWriteHandle& Handle);
    static std::error_code Close(FWriteHandle& Handle);

    /**
     * Renames From over To in one step, on the same volume: To holds its old content or From's, never a mix, and
     * the rename itself is on the disk when this returns (the folder is synced after it, or the move is made with
     * write-through).
     */
    static std::error_code ReplaceFile(const FString& From, const FString& To);
    /** Removes a file; a missing file is no error. */
    static std::error_code DeleteFile(const FString& Path);
    /** Makes a folder and its missing parents; each new folder's entry is on the disk when this returns. */
    static std::error_code MakeDirectory(const FString& Path);

    /** A new, empty folder of this process's own under the system's temporary folder; empty on failure. */
    static FString MakeTemporaryDirectory(const FString& Prefix);
    /** Removes a folder and everything in it; a missing folder is no error. */
    static std::error_code DeleteDirectoryTree(const FString& Path);

    /** This process's id, as the system numbers processes. */
    static uint32 GetCurrentProcessId();
    /** Whether a process of this id runs now (another user's counts too). */
    static bool IsProcessRunning(uint32 ProcessId);

    /**
     * A test's seam: called before each operation that changes files, with the file it touches. An error it
     * returns fails the operation with that error, nothing done, as a full disk or a read-only folder would; an
     * empty one lets the operation run. Tests set it and clear it (an empty function) before they end.
     */
    using FFaultHook = std::function<std::error_code(EOperation Operation, const FString& Path)>;
    static void SetFaultHook(FFaultHook Hook);
};
