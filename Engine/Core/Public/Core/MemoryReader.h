#pragma once

#include "Core/Archive.h"
#include "Core/Array.h"

/** A loading archive over a byte array that the caller owns; reads past the end set the error flag. */
class FMemoryReader final : public FArchive
{
public:
    /** Bytes must outlive the reader and stay unchanged while it reads. */
    explicit FMemoryReader(const TArray<uint8>& InBytes);

    void Serialize(void* Data, int64 Num) override;
    int64 Tell() const override { return Position; }
    int64 TotalSize() const override { return Bytes.Num(); }
    void Seek(int64 InPosition) override;

private:
    const TArray<uint8>& Bytes;
    int64 Position = 0;
};
