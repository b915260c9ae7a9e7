#include "Engine/SaveGame/SaveGameHeader.h"

#include "Core/Archive.h"
#include "Core/MemoryWriter.h"

void FSaveGameHeader::Serialize(FArchive& Ar)
{
    Ar << Magic << FormatVersion << SaveGameClassPath << PayloadSize << PayloadCrc;
}

bool FSaveGameHeader::Describes(const uint8* PayloadBytes, int64 AvailableBytes) const
{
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

uint32 FSaveGameHeader::Crc32(const uint8* Bytes, int64 Count)
{
    uint32 Crc = 0xFFFFFFFFu;
    for (int64 Index = 0; Index < Count; ++Index)
    {
        Crc ^= Bytes[Index];
        for (int32 Bit = 0; Bit < 8; ++Bit)
        {
            Crc = (Crc >> 1) ^ (0xEDB88320u & (0u - (Crc & 1u)));
        }
    }
    return ~Crc;
}
