#pragma once

#include "Core/Archive.h"
#include "Core/Array.h"

/** A saving archive into a byte array that the caller owns; writes at the position, growing the array. */
class FMemoryWriter final : public FArchive
{
public:
    /** Bytes must outlive the writer; writing starts at its end (pass an empty array for a fresh stream). */
    explicit FMemoryWriter(TArray<uint8>& InBytes);

    void Serialize(void* Data, int64 Num) override;
    int64 Tell() const override { return Position; }
    int64 TotalSize() const override { return Bytes.Num(); }
    void Seek(int64 InPosition) override;

private:
    TArray<uint8>& Bytes;
    int64 Position = 0;
};
