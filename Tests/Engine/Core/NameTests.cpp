/*
 * Tests how names are split into plain text and a number, then compared, hashed, printed and made
 * from several threads at once. Names that differ only in case are equal and share an entry, which
 * prints in the spelling that was seen first. The number is kept beside the entry, so numbered
 * forms of one word share it too. Most tests therefore check that two ways of making a name end in
 * the same entry and number.
 */
#include "CoreTestPrinters.h"

#include "Core/HashCombine.h"
#include "Core/Name.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
struct FNameSplitCase
{
    const char* Text;
    const char* PlainText;
    int32 Number; // internal number: the suffix plus one, or FName::NoNumber
};

// A suffix is a number only without a leading zero and small enough for 32 bits; otherwise it is text.
const FNameSplitCase NameSplitCases[] = {
    {"Weapon", "Weapon", FName::NoNumber},
    {"Weapon_1", "Weapon", 2},
    {"Weapon_0", "Weapon", 1},
    {"Weapon_25", "Weapon", 26},
    {"Item_01", "Item_01", FName::NoNumber},
    {"Item_00", "Item_00", FName::NoNumber},
    {"Weapon_", "Weapon_", FName::NoNumber},
    {"Weapon_1a", "Weapon_1a", FName::NoNumber},
    {"Sword_Of_Fire_3", "Sword_Of_Fire", 4},
    {"Weapon_99999999999", "Weapon_99999999999", FName::NoNumber},
};
} // namespace

TEST(FNameTest, SplitsNumberSuffixAndRoundTripsThroughToString)
{
    for (const FNameSplitCase& Case : NameSplitCases)
    {
        SCOPED_TRACE(Case.Text);
        const FName Name(Case.Text);
        EXPECT_EQ(Name.GetPlainNameString().ToStdString(), Case.PlainText);
        // The internal number is one above the suffix, so "Weapon_0" gives 1 and stays distinct
        // from plain "Weapon".
        EXPECT_EQ(Name.GetNumber(), Case.Number);
        EXPECT_EQ(Name.ToString().ToStdString(), Case.Text);
        // Sends the printed text through the splitting again, which must arrive at the same entry
        // and number.
        EXPECT_EQ(FName(Name.ToString()), Name);
        // This constructor takes the internal number, not the suffix: "Weapon" with 26 is
        // "Weapon_25".
        EXPECT_EQ(FName(Name.GetPlainNameString(), Name.GetNumber()), Name);
    }
}

TEST(FNameTest, NumberSuffixMakesADifferentNameOnTheSameEntry)
{
    const FName Plain("Weapon");
    const FName Numbered("Weapon_1");
    EXPECT_NE(Plain, Numbered);
    // Only the number tells these two apart, so code that keys on the comparison index alone would
    // merge them.
    EXPECT_EQ(Plain.GetComparisonIndex(), Numbered.GetComparisonIndex());
    EXPECT_NE(FName("Weapon_1"), FName("Weapon_2"));
    // "Item_1" splits into "Item" and 2, while "Item_01" stays whole as text.
    EXPECT_NE(FName("Item_1"), FName("Item_01"));
}

TEST(FNameTest, EqualityIgnoresCaseAndKeepsFirstSpelling)
{
    // This spelling has to be the first one made in the process; a name made earlier in another
    // case would change the text expected below.
    const FName First("CoreTestsSpelledName");
    const FName Other("coretestsSPELLEDname");
    EXPECT_EQ(First, Other);
    EXPECT_TRUE(Other == "CORETESTSSPELLEDNAME");
    EXPECT_EQ(Other.ToString().ToStdString(), "CoreTestsSpelledName");
    // The suffix is split off before the entry is looked up, so the plain part takes the spelling
    // of First and the 7 is added back.
    EXPECT_EQ(FName("coretestsspelledname_7").ToString().ToStdString(), "CoreTestsSpelledName_7");
    EXPECT_NE(First, FName("CoreTestsSpelledNames"));
}

TEST(FNameTest, NoneAndEmptyAreTheSameName)
{
    const FName Names[] = {FName(), FName(NAME_None), FName(""), FName("None"), FName("none"), FName(FString())};
    for (const FName& Name : Names)
    {
        EXPECT_TRUE(Name.IsNone());
        EXPECT_TRUE(Name == NAME_None);
        EXPECT_EQ(Name, FName());
        EXPECT_EQ(Name.ToString().ToStdString(), "None");
    }
    // The plain text matches, but the number makes it a different name.
    EXPECT_FALSE(FName("None_1").IsNone());
    EXPECT_FALSE(FName("Weapon").IsNone());
}

TEST(FNameTest, EqualNamesHashEqually)
{
    const std::pair<FName, FName> EqualPairs[] = {
        {FName("Potion"), FName("POTION")},
        {FName("Weapon_3"), FName("weapon_3")},
        {FName("Weapon_3"), FName("Weapon", 4)},
        {FName(), FName("None")},
    };
    for (const auto& [A, B] : EqualPairs)
    {
        SCOPED_TRACE(A.ToString().ToStdString());
        ASSERT_EQ(A, B);
        // Equal keys with different hashes would get lost in a hash table. In the third pair the
        // suffix 3 and the explicit number 4 are the same internal value.
        EXPECT_EQ(GetTypeHash(A), GetTypeHash(B));
    }
}

TEST(FNameTest, ComparingWithTextAnswersAsComparingWithTheNameOfTheText)
{
    // Names made every way, including with explicit numbers whose text looks numbered, against texts that differ
    // in case, suffix, length (across eight-character words) and in nothing.
    const FName Names[] = {
        FName("Weapon"),
        FName("Weapon_1"),
        FName("Weapon_0"),
        FName("Item_01"),
        FName(FString("Weapon_1"), FName::NoNumber),
        FName(FString("Weapon"), 1000000001),
        FName(FString("Weapon"), -3),
        FName("ALongerNameAcrossWords_12"),
        FName("ALongerNameAcrossWords"),
        FName("Seven_7"),
        FName("Abc"),
        FName(),
    };
    // "Weapon" with the explicit number 1000000001 must equal the text "Weapon_1000000000", whose
    // suffix fits in 32 bits and is stored plus one; "Weapon_999999999" must not match it.
    const char* const Texts[] = {
        "Weapon",
        "weapon",
        "WEAPON_1",
        "Weapon_1",
        "Weapon_01",
        "Weapon_0",
        "Weapon_",
        "Weapon_1_1",
        "Item_01",
        "Item_1",
        "Weapon_1a",
        "Weapon_1000000000",
        "Weapon_999999999",
        "ALongerNameAcrossWords_12",
        "alongernameacrosswords_12",
        "ALongerNameAcrossWordz_12",
        "ALongerNameAcrossWords",
        "ALongerNameAcrossWords_",
        "Seven_7",
        "seven_7",
        "Seven_8",
        "Seven",
        "Abc",
        "abd",
        "Ab",
        "None",
        "",
        "_1",
    };
    for (const FName& Name : Names)
    {
        for (const char* Text : Texts)
        {
            SCOPED_TRACE(Name.ToString().ToStdString() + " == " + Text);
            // The right side builds the whole name and serves as the reference, so the tables need
            // no expected answers.
            EXPECT_EQ(Name == Text, Name == FName(Text));
        }
    }
}

TEST(FNameTest, ThreadsMakingTheSameNewNamesAgree)
{
    constexpr int32 NumThreads = 4;
    constexpr int32 NumNames = 500;
    // Sized before the threads start, and each thread appends only to its own inner vector, so no
    // lock is needed.
    std::vector<std::vector<FName>> Made(NumThreads);
    std::vector<std::thread> Threads;
    for (int32 Thread = 0; Thread < NumThreads; ++Thread)
    {
        // Thread is captured by value because the loop goes on changing it while the new thread
        // runs.
        Threads.emplace_back(
            [Thread, &Made]
            {
                for (int32 Index = 0; Index < NumNames; ++Index)
                {
                    // Every thread makes the same names, each in its own spelling, and reads them back at once.
                    const std::string Text =
                        (Thread % 2 == 0 ? "CoreTestsThreadName" : "coretestsTHREADname") + std::to_string(Index);
                    const FName Name(Text.c_str());
                    EXPECT_TRUE(Name == Text.c_str());
                    Made[static_cast<std::size_t>(Thread)].push_back(Name);
                }
            });
    }
    for (std::thread& Thread : Threads)
    {
        // Made may be read only after the joins, and destroying a std::thread that is still
        // joinable would end the process.
        Thread.join();
    }
    for (int32 Thread = 1; Thread < NumThreads; ++Thread)
    {
        // Each thread adds names in index order, so equal lists mean that both spellings led to
        // equal names.
        EXPECT_EQ(Made[static_cast<std::size_t>(Thread)], Made[0]);
    }
}
