#include "SaveGameTestTypes.h"

#include "Core/Paths.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/SaveGame/SaveGameHeader.h"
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

TArray<uint8> ReadSeed(const char* Name)
{
    const std::string File = (FPaths::ProjectDir() + "Tests/Fuzz/SaveGameFile/corpus/" + Name).ToStdString();
    std::ifstream Stream(File, std::ios::binary);
    EXPECT_TRUE(Stream) << File;
    const std::string Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
    return TArray<uint8>(reinterpret_cast<const uint8*>(Bytes.data()), static_cast<int32>(Bytes.size()));
}

/**
 * Slots of every stored kind that seed the save-file fuzzer: one written when enumerators were stored by their
 * qualified names still loads, and today's is written again byte for byte, so the slot format has not moved.
 */
TEST(SaveGameHeaderTest, StoredSlotsLoadAndTodaysIsWrittenAgainByteForByte)
{
    FTestWorld World;
    const TArray<uint8> Qualified = ReadSeed("every-kind-qualified-enumerator.sav");
    const auto* Old = Cast<USaveGameTestRecord>(UGameplayStatics::LoadGameFromMemory(Qualified));
    ASSERT_NE(Old, nullptr);
    EXPECT_EQ(Old->Mood, ESaveGameTestMood::Furious);

    const TArray<uint8> Stored = ReadSeed("every-kind.sav");
    USaveGameTestRecord* Loaded = Cast<USaveGameTestRecord>(UGameplayStatics::LoadGameFromMemory(Stored));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Loaded->Mood, ESaveGameTestMood::Furious);
    EXPECT_EQ(Loaded->EntriesById.Num(), 1);
    TArray<uint8> Written;
    ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(Loaded, Written));
    EXPECT_TRUE(Written == Stored) << Written.Num() << " bytes written, " << Stored.Num() << " stored";
}
} // namespace
