/*
 * Gives each basic type one operator that both saves and loads, depending on the archive's
 * direction. Wider integers pass through a fixed little-endian byte order, floating-point values
 * travel as the bits of a same-width integer, and strings as an int32 byte count followed by the
 * bytes. Names are stored as strings. Text that fails to load comes out as an empty string or
 * name, with the archive's error flag set.
 */
#include "Core/Archive.h"

#include "Core/Name.h"
#include "Core/UnrealString.h"

#include <bit>
#include <cstring>
#include <string>

namespace
{
/** Reads or writes an integer of any width in little-endian order. */
template <typename IntType>
void SerializeLittleEndian(FArchive& Ar, IntType& Value)
{
    uint8 Bytes[sizeof(IntType)] = {};
    if (Ar.IsSaving())
    {
        for (std::size_t Index = 0; Index < sizeof(IntType); ++Index)
        {
            // Shifting takes the bytes from low to high whatever the host's byte order: an int32
            // of 0x1234 becomes 34 12 00 00.
            Bytes[Index] = static_cast<uint8>(static_cast<uint64>(Value) >> (8 * Index));
        }
    }
    Ar.Serialize(Bytes, sizeof(IntType));
    if (Ar.IsLoading())
    {
        uint64 Read = 0;
        for (std::size_t Index = 0; Index < sizeof(IntType); ++Index)
        {
            Read |= static_cast<uint64>(Bytes[Index]) << (8 * Index);
        }
        Value = static_cast<IntType>(Read);
    }
}
} // namespace

FArchive& operator<<(FArchive& Ar, uint8& Value)
{
    Ar.Serialize(&Value, 1);
    return Ar;
}

FArchive& operator<<(FArchive& Ar, int32& Value)
{
    SerializeLittleEndian(Ar, Value);
    return Ar;
}

FArchive& operator<<(FArchive& Ar, uint32& Value)
{
    SerializeLittleEndian(Ar, Value);
    return Ar;
}

FArchive& operator<<(FArchive& Ar, int64& Value)
{
    SerializeLittleEndian(Ar, Value);
    return Ar;
}

FArchive& operator<<(FArchive& Ar, uint64& Value)
{
    SerializeLittleEndian(Ar, Value);
    return Ar;
}

FArchive& operator<<(FArchive& Ar, float& Value)
{
    uint32 Bits = std::bit_cast<uint32>(Value);
    Ar << Bits;
    Value = std::bit_cast<float>(Bits);
    return Ar;
}

FArchive& operator<<(FArchive& Ar, double& Value)
{
    uint64 Bits = std::bit_cast<uint64>(Value);
    Ar << Bits;
    Value = std::bit_cast<double>(Bits);
    return Ar;
}

FArchive& operator<<(FArchive& Ar, bool& Value)
{
    uint8 Byte = Value ? 1 : 0;
    Ar << Byte;
    if (Ar.IsLoading())
    {
        // Only 0 and 1 are valid; another byte marks the archive as failed and loads as false.
        if (Byte > 1)
        {
            Ar.SetError();
        }
        Value = Byte == 1;
    }
    return Ar;
}

FArchive& operator<<(FArchive& Ar, FString& Value)
{
    if (Ar.IsSaving())
    {
        int32 Length = Value.Len();
        Ar << Length;
        // Serialize takes a mutable pointer because it serves both directions; a saving archive
        // must only read from it.
        Ar.Serialize(const_cast<char*>(Value.ToStdString().data()), Length);
        return Ar;
    }
    int32 Length = 0;
    Ar << Length;
    // Checks the count against the bytes left before allocating, so a corrupt length of 2000000000
    // in a 10-byte archive fails here instead of requesting that much memory.
    if (Length < 0 || Length > Ar.TotalSize() - Ar.Tell())
    {
        Ar.SetError();
    }
    if (Ar.IsError())
    {
        Value.Empty();
        return Ar;
    }
    std::string Text(static_cast<std::size_t>(Length), '\0');
    Ar.Serialize(Text.data(), Length);
    Value = Ar.IsError() ? FString() : FString(std::move(Text));
    return Ar;
}

FArchive& operator<<(FArchive& Ar, FName& Value)
{
    FString Text = Ar.IsSaving() ? Value.ToString() : FString();
    Ar << Text;
    if (Ar.IsLoading())
    {
        Value = Ar.IsError() ? FName() : FName(Text);
    }
    return Ar;
}
