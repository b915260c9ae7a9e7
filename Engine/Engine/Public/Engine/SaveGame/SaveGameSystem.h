#pragma once

#include "Core/Array.h"
#include "Core/UnrealString.h"

/**
 * Where save slots live on disk: one file per slot, FPaths::ProjectSavedDir() + "SaveGames/<SlotName>.sav". The
 * user index does not change the place (one local user). Slot names come from outside (script, content), so each
 * call first checks that the name stays inside the save folder and fails cleanly when it does not.
 *
 * The slot functions read the saved folder from FPaths and belong on the game thread; WriteFileAtomically touches
 * only the file it is given (and, at first use, its folder's stale temporary files) and serves the worker of
 * FAsyncSaveGameQueue. Failed writes are logged to stderr with the file and the system's reason.
 *
 * A write goes to "<Slot>.sav.<process id>.<n>.tmp" beside the slot first. The first read or write of a folder in a
 * process removes such files that a killed process left: those whose writer no longer runs, or that are older
 * than the running process.
 */
class FSaveGameSystem
{
public:
    /**
     * True for a name that makes one plain file name: not empty, at most MaxSlotNameLength bytes, no path
     * separator, no drive colon, no control character and no "..".
     */
    static bool IsValidSlotName(const FString& SlotName);
    static constexpr int32 MaxSlotNameLength = 200;

    /** The slot's file path; empty for an invalid name. */
    static FString GetSlotPath(const FString& SlotName);

    static bool DoesSaveGameExist(const FString& SlotName);
    /** Writes Bytes as the slot's whole content (WriteFileAtomically); false for an invalid name or a failed write. */
    static bool SaveGame(const FString& SlotName, const TArray<uint8>& Bytes);
    /**
     * Writes Bytes as the whole content of FilePath: into a temporary file beside it, flushed to disk, then renamed
     * over it and the folder synced, so the file holds either its old or its new content, never a part, and the
     * new one survives a power loss once this returns. Makes the folder when it is missing. False when anything
     * fails, or when Bytes are more than MaxSaveGameSize (a load would refuse them); a failed write leaves the old
     * file untouched and no temporary file.
     */
    static bool WriteFileAtomically(const FString& FilePath, const TArray<uint8>& Bytes);
    /** The slot's content; false (and OutBytes empty) when the slot is missing, unreadable or unreasonably large. */
    static bool LoadGame(const FString& SlotName, TArray<uint8>& OutBytes);
    /** Removes the slot; true when a slot file was removed. */
    static bool DeleteGame(const FString& SlotName);

    /**
     * For a slot that exists but cannot be loaded: renames it to "<Slot>.sav.damaged-<n>" (n one above the newest
     * such copy), removes copies beyond the newest MaxDamagedCopies, and logs it. Nothing that was in the slot is
     * lost, and a new save cannot replace it. Returns the copy's path; empty when there was no slot or the rename
     * failed.
     */
    static FString SetDamagedSlotAside(const FString& SlotName);
    static constexpr int32 MaxDamagedCopies = 3;

    /** Removes the stale temporary files of writes in Folder (see above); returns how many. */
    static int32 RemoveStaleTemporaryFiles(const FString& Folder);

    /** The largest slot file read or written, in bytes; anything larger is not a save of ours. */
    static constexpr int64 MaxSaveGameSize = 64ll * 1024 * 1024;
};
