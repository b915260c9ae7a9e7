#pragma once

#include "Core/Array.h"
#include "Core/UnrealString.h"

class FArchive;

/**
 * The front of every save slot: magic, format version, the class path of the saved object, then the size and
 * CRC-32 of the payload (the object's tagged properties, SerializeTaggedProperties) that follows to the end of
 * the file. A reader trusts the payload only when all of it checks out.
 */
struct FSaveGameHeader
{
    static constexpr uint32 SaveGameMagic = 0x47534D56; // "VMSG" as stored (little-endian)
    static constexpr int32 CurrentFormatVersion = 1;

    uint32 Magic = SaveGameMagic;
    int32 FormatVersion = CurrentFormatVersion;
    /** "/Script/<Package>.<Class>" of the saved object. */
    FString SaveGameClassPath;
    int32 PayloadSize = 0;
    uint32 PayloadCrc = 0;

    void Serialize(FArchive& Ar);

    /** True when the header read is ours and describes exactly the PayloadBytes that follow it. */
    bool Describes(const uint8* PayloadBytes, int64 AvailableBytes) const;

    /** A whole slot's bytes: a header naming ClassPath and describing Payload, then Payload. */
    static TArray<uint8> MakeSaveData(const FString& ClassPath, const TArray<uint8>& Payload);

    /** CRC-32 (IEEE, as zip uses it) of Count bytes. */
    static uint32 Crc32(const uint8* Bytes, int64 Count);
};
