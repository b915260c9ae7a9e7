/*
 * Loads data from a byte array by advancing a position; a read or seek outside the array sets the
 * error flag and leaves the position where it was.
 */
#include "Core/MemoryReader.h"

#include <cstring>

FMemoryReader::FMemoryReader(const TArray<uint8>& InBytes)
    : FArchive(true)
    , Bytes(InBytes)
{
}

void FMemoryReader::Serialize(void* Data, int64 Num)
{
    if (Num <= 0)
    {
        return;
    }
    // Comparing with the bytes left avoids an overflow in Position + Num. Once the error flag is
    // set, further reads fail as well.
    if (IsError() || Num > TotalSize() - Position)
    {
        SetError();
        // Zeroes the destination so that a failed read does not leave the caller with
        // uninitialized bytes.
        std::memset(Data, 0, static_cast<std::size_t>(Num));
        return;
    }
    std::memcpy(Data, Bytes.GetData() + Position, static_cast<std::size_t>(Num));
    Position += Num;
}

void FMemoryReader::Seek(int64 InPosition)
{
    if (InPosition < 0 || InPosition > TotalSize())
    {
        SetError();
        return;
    }
    Position = InPosition;
}
