#pragma once

#include "Core/CoreTypes.h"

class FString;
class FName;

/**
 * A stream of bytes read or written in one direction; the same Serialize code serves both (operator<< reads into
 * the value when loading and writes it when saving). Numbers are stored little-endian whatever the host.
 *
 * A reader never reads past its end: a read that would sets the error flag, yields zeros and leaves the value as
 * zero or empty; once in error every further read does the same. Callers test IsError() once at the end.
 */
class FArchive
{
public:
    virtual ~FArchive() = default;

    bool IsLoading() const { return bIsLoading; }
    bool IsSaving() const { return bIsSaving; }
    bool IsError() const { return bError; }
    void SetError() { bError = true; }

    /** Set by the save-game functions: the bytes go to or come from a save slot. */
    bool IsSaveGame() const { return bIsSaveGame; }
    void SetIsSaveGame(bool bInIsSaveGame) { bIsSaveGame = bInIsSaveGame; }

    /** Copies Num raw bytes to (saving) or from (loading) the stream. */
    virtual void Serialize(void* Data, int64 Num) = 0;
    /** The current position, in bytes from the start. */
    virtual int64 Tell() const = 0;
    /** The stream's length in bytes (for a writer: what has been written so far). */
    virtual int64 TotalSize() const = 0;
    /** Moves to Position; a position outside 0..TotalSize() sets the error flag instead. */
    virtual void Seek(int64 Position) = 0;

    friend FArchive& operator<<(FArchive& Ar, uint8& Value);
    friend FArchive& operator<<(FArchive& Ar, int32& Value);
    friend FArchive& operator<<(FArchive& Ar, uint32& Value);
    friend FArchive& operator<<(FArchive& Ar, int64& Value);
    friend FArchive& operator<<(FArchive& Ar, uint64& Value);
    friend FArchive& operator<<(FArchive& Ar, float& Value);
    friend FArchive& operator<<(FArchive& Ar, double& Value);
    /** One byte, 0 or 1; any other byte read is an error. */
    friend FArchive& operator<<(FArchive& Ar, bool& Value);
    /** A 32-bit byte length, then the bytes; a length that is negative or runs past the end is an error. */
    friend FArchive& operator<<(FArchive& Ar, FString& Value);
    /** Stored as its text (with the number suffix), so names survive a new name table. */
    friend FArchive& operator<<(FArchive& Ar, FName& Value);

protected:
    FArchive(bool bInIsLoading)
        : bIsLoading(bInIsLoading)
        , bIsSaving(!bInIsLoading)
    {
    }

private:
    bool bIsLoading = false;
    bool bIsSaving = false;
    bool bError = false;
    bool bIsSaveGame = false;
};
