/*
 * Frames a save payload with a header and checks that frame on loading. MakeSaveData records the
 * class path, size and CRC, then writes the header followed by the payload. A loader runs
 * Serialize first and then Describes on the bytes after the header. The CRC works from tables
 * built at compile time.
 */
#include "Engine/SaveGame/SaveGameHeader.h"

#include "Core/Archive.h"
#include "Core/MemoryWriter.h"

void FSaveGameHeader::Serialize(FArchive& Ar)
{
    // The same line reads or writes depending on the archive, so this order is the file layout;
    // changing it would break existing saves.
    Ar << Magic << FormatVersion << SaveGameClassPath << PayloadSize << PayloadCrc;
}

bool FSaveGameHeader::Describes(const uint8* PayloadBytes, int64 AvailableBytes) const
{
    // The CRC comes last on purpose: the size must first equal the bytes at hand, so the checksum
    // does not run past the buffer. An empty payload passes with a CRC of 0.
    return Magic == SaveGameMagic && FormatVersion == CurrentFormatVersion && !SaveGameClassPath.IsEmpty() &&
           PayloadSize >= 0 && PayloadSize == AvailableBytes && Crc32(PayloadBytes, PayloadSize) == PayloadCrc;
}

TArray<uint8> FSaveGameHeader::MakeSaveData(const FString& ClassPath, const TArray<uint8>& Payload)
{
    FSaveGameHeader Header;
    Header.SaveGameClassPath = ClassPath;
    Header.PayloadSize = Payload.Num();
    Header.PayloadCrc = Crc32(Payload.GetData(), Payload.Num());
    TArray<uint8> Bytes;
    FMemoryWriter Writer(Bytes);
    Header.Serialize(Writer);
    Writer.Serialize(const_cast<uint8*>(Payload.GetData()), Payload.Num());
    return Bytes;
}

namespace
{
constexpr uint32 CrcPolynomial = 0xEDB88320u;

/**
 * Slicing-by-8 tables: Tables[0] is the classic byte table; Tables[K][B] is the CRC of byte B followed by K zero
 * bytes, so eight bytes are folded per step with eight independent lookups.
 */
struct FCrcTables
{
    uint32 Tables[8][256];

    constexpr FCrcTables()
        : Tables{}
    {
        for (uint32 Byte = 0; Byte < 256; ++Byte)
        {
            uint32 Crc = Byte;
            for (int32 Bit = 0; Bit < 8; ++Bit)
            {
                // The mask is all ones when the low bit is set and zero otherwise, which applies
                // the polynomial without a branch: 2 becomes 1, while 1 becomes the polynomial
                // itself.
                Crc = (Crc >> 1) ^ (CrcPolynomial & (0u - (Crc & 1u)));
            }
            Tables[0][Byte] = Crc;
        }
        // A separate loop, because a step may look up any entry of Tables[0], which must be
        // complete by then.
        for (uint32 Byte = 0; Byte < 256; ++Byte)
        {
            for (int32 Slice = 1; Slice < 8; ++Slice)
            {
                const uint32 Previous = Tables[Slice - 1][Byte];
                Tables[Slice][Byte] = (Previous >> 8) ^ Tables[0][Previous & 0xFFu];
            }
        }
    }
};

constexpr FCrcTables CrcTables;

// Built byte by byte, so it gives the same value on every platform and needs no alignment: 01 02
// 00 00 gives 0x0201.
uint32 LoadLittleEndian32(const uint8* Bytes)
{
    return static_cast<uint32>(Bytes[0]) | static_cast<uint32>(Bytes[1]) << 8 | static_cast<uint32>(Bytes[2]) << 16 |
           static_cast<uint32>(Bytes[3]) << 24;
}
} // namespace

uint32 FSaveGameHeader::Crc32(const uint8* Bytes, int64 Count)
{
    const auto& T = CrcTables.Tables;
    uint32 Crc = 0xFFFFFFFFu;
    int64 Index = 0;
    for (; Index + 8 <= Count; Index += 8)
    {
        // The running CRC is 32 bits wide, so it mixes into the first four bytes only. The first
        // byte has seven after it and uses T[7]; the last uses T[0].
        const uint32 Low = LoadLittleEndian32(Bytes + Index) ^ Crc;
        const uint32 High = LoadLittleEndian32(Bytes + Index + 4);
        Crc = T[7][Low & 0xFFu] ^ T[6][(Low >> 8) & 0xFFu] ^ T[5][(Low >> 16) & 0xFFu] ^ T[4][Low >> 24] ^
              T[3][High & 0xFFu] ^ T[2][(High >> 8) & 0xFFu] ^ T[1][(High >> 16) & 0xFFu] ^ T[0][High >> 24];
    }
    // Takes the up to 7 bytes left over: of 20 bytes, two blocks cover 16 and 4 are handled here.
    for (; Index < Count; ++Index)
    {
        Crc = (Crc >> 8) ^ T[0][(Crc ^ Bytes[Index]) & 0xFFu];
    }
    return ~Crc;
}
