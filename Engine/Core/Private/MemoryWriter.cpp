/*
 * Saves data into a byte array, starting after what it already holds and growing it as needed;
 * seeking back makes later writes overwrite.
 */
#include "Core/MemoryWriter.h"

#include <cstring>

FMemoryWriter::FMemoryWriter(TArray<uint8>& InBytes)
    : FArchive(false)
    , Bytes(InBytes)
    , Position(InBytes.Num())
{
}

void FMemoryWriter::Serialize(void* Data, int64 Num)
{
    if (Num <= 0)
    {
        return;
    }
    const int64 End = Position + Num;
    // With 10 bytes and Position 8, writing 4 grows the array to 12, while writing 2 overwrites
    // the last two.
    if (End > Bytes.Num())
    {
        Bytes.SetNum(static_cast<int32>(End));
    }
    std::memcpy(Bytes.GetData() + Position, Data, static_cast<std::size_t>(Num));
    Position = End;
}

void FMemoryWriter::Seek(int64 InPosition)
{
    if (InPosition < 0 || InPosition > Bytes.Num())
    {
        SetError();
        return;
    }
    Position = InPosition;
}
