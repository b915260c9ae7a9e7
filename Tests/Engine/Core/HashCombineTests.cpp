#include "Core/HashCombine.h"

#include <gtest/gtest.h>

namespace
{
struct FHashCombineCase
{
    uint32 Left;
    uint32 Right;
    uint32 Expected;
};

// Worked out independently from the golden-ratio mix (0x9e3779b9, shifts 13 8 13 12 16 5 3 10 15), 32-bit.
const FHashCombineCase HashCombineCases[] = {
    {0u, 0u, 0xbd49d10du},
    {0u, 1u, 0x6ddfb8c9u},
    {1u, 2u, 0x763e8277u},
    {2u, 1u, 0x5323368du},
    {0u, 0xFFFFFFFFu, 0xbb742e94u},
    // A type hash of 7 combined into 0, then a number of -1 seen as unsigned: the shape of a keyed slot hash.
    {0x17c6f823u, 0xFFFFFFFFu, 0x544cb829u},
    {0x17c6f823u, 3u, 0x050e9300u},
};
} // namespace

TEST(HashCombineTest, MatchesKnownValues)
{
    for (const FHashCombineCase& Case : HashCombineCases)
    {
        SCOPED_TRACE(testing::Message() << Case.Left << " with " << Case.Right);
        EXPECT_EQ(HashCombine(Case.Left, Case.Right), Case.Expected);
    }
    EXPECT_EQ(HashCombine(0u, 7u), 0x17c6f823u);
    static_assert(HashCombine(1u, 2u) == 0x763e8277u, "HashCombine must stay usable in constant expressions");
}

TEST(HashCombineTest, OrderOfTheTwoValuesMatters)
{
    EXPECT_NE(HashCombine(1u, 2u), HashCombine(2u, 1u));
    EXPECT_NE(HashCombine(HashCombine(0u, 7u), 3u), HashCombine(HashCombine(0u, 3u), 7u));
}

TEST(HashCombineTest, SignedValuesHashAsTheirUnsignedBits)
{
    EXPECT_EQ(GetTypeHash(int32(-1)), 0xFFFFFFFFu);
    EXPECT_EQ(HashCombine(HashCombine(0u, 7u), static_cast<uint32>(int32(-1))), 0x544cb829u);
}
