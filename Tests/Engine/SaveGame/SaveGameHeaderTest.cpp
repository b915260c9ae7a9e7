#include "SaveGameTestTypes.h"

#include "Core/Paths.h"
#include "Engine/GameplayStatics.h"
#include "Engine/SaveGameHeader.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace
{
/** The CRC-32 of the slot format, one bit at a time: what every slot written so far was checked with. */
uint32 BitwiseCrc32(const uint8* Bytes, int64 Count)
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

TEST(SaveGameHeaderTest, Crc32MatchesTheSlotFormatsChecksum)
{
    const char* const Check = "123456789";
    EXPECT_EQ(FSaveGameHeader::Crc32(reinterpret_cast<const uint8*>(Check), 9), 0xCBF43926u);
    EXPECT_EQ(FSaveGameHeader::Crc32(nullptr, 0), 0u);

    // Every length and start offset around the eight-byte steps, so the tail and misaligned loads are covered.
    std::mt19937 Random(7);
    std::vector<uint8> Bytes(4096 + 16);
    for (uint8& Byte : Bytes)
    {
        Byte = static_cast<uint8>(Random());
    }
    for (int64 Offset = 0; Offset < 9; ++Offset)
    {
        for (int64 Count : {1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 1000, 4096})
        {
            EXPECT_EQ(FSaveGameHeader::Crc32(Bytes.data() + Offset, Count), BitwiseCrc32(Bytes.data() + Offset, Count))
                << "offset " << Offset << ", " << Count << " bytes";
        }
    }
}

/**
 * A slot of every stored kind, written by an earlier build (it seeds the save-file fuzzer): it loads, and today's
 * writer writes exactly its bytes again, so the slot format has not moved.
 */
TEST(SaveGameHeaderTest, ASlotWrittenByAnEarlierBuildIsWrittenAgainByteForByte)
{
    FTestWorld World;
    const std::string File = (FPaths::ProjectDir() + "Tests/Fuzz/SaveGameFile/corpus/every-kind.sav").ToStdString();
    std::ifstream Stream(File, std::ios::binary);
    ASSERT_TRUE(Stream) << File;
    const std::string Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
    const TArray<uint8> Stored(reinterpret_cast<const uint8*>(Bytes.data()), static_cast<int32>(Bytes.size()));

    USaveGameTestRecord* Loaded = Cast<USaveGameTestRecord>(UGameplayStatics::LoadGameFromMemory(Stored));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Loaded->Mood, ESaveGameTestMood::Furious);
    EXPECT_EQ(Loaded->EntriesById.Num(), 1);
    TArray<uint8> Written;
    ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(Loaded, Written));
    EXPECT_TRUE(Written == Stored) << Written.Num() << " bytes written, " << Stored.Num() << " stored";
}
} // namespace
