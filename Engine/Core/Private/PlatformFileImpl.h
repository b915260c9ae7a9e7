#pragma once

#include "Core/CoreTypes.h"

#include <filesystem>
#include <system_error>

/**
 * What each platform's source implements for FPlatformFile; the fault hook has been asked already. The names avoid
 * those that <windows.h> turns into macros (DeleteFile, ReplaceFile, GetCurrentProcessId is a function there).
 */
namespace PlatformFileImpl
{
std::error_code OpenForWrite(const std::filesystem::path& Path, intptr_t& OutNative);
std::error_code Write(intptr_t Native, const uint8* Data, int64 Count);
std::error_code Flush(intptr_t Native);
std::error_code Close(intptr_t Native);
/** Renames From over To in one step; on the disk once SyncDirectory of To's folder returns. */
std::error_code MoveReplacing(const std::filesystem::path& From, const std::filesystem::path& To);
/** Makes one folder whose parent exists; bOutMade tells whether it was made (an existing folder is no error). */
std::error_code MakeOneDirectory(const std::filesystem::path& Path, bool& bOutMade);
/** Puts the folder's entries (renames, new files and folders in it) on the disk. */
std::error_code SyncDirectory(const std::filesystem::path& Directory);
uint32 CurrentProcessId();
bool IsProcessRunning(uint32 ProcessId);
} // namespace PlatformFileImpl
