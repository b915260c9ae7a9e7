#include "CoreTestPrinters.h"

#include "Core/HashCombine.h"
#include "Core/Name.h"

#include <gtest/gtest.h>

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
        EXPECT_EQ(Name.GetNumber(), Case.Number);
        EXPECT_EQ(Name.ToString().ToStdString(), Case.Text);
        EXPECT_EQ(FName(Name.ToString()), Name);
        EXPECT_EQ(FName(Name.GetPlainNameString(), Name.GetNumber()), Name);
    }
}

TEST(FNameTest, NumberSuffixMakesADifferentNameOnTheSameEntry)
{
    const FName Plain("Weapon");
    const FName Numbered("Weapon_1");
    EXPECT_NE(Plain, Numbered);
    EXPECT_EQ(Plain.GetComparisonIndex(), Numbered.GetComparisonIndex());
    EXPECT_NE(FName("Weapon_1"), FName("Weapon_2"));
    EXPECT_NE(FName("Item_1"), FName("Item_01"));
}

TEST(FNameTest, EqualityIgnoresCaseAndKeepsFirstSpelling)
{
    const FName First("CoreTestsSpelledName");
    const FName Other("coretestsSPELLEDname");
    EXPECT_EQ(First, Other);
    EXPECT_TRUE(Other == "CORETESTSSPELLEDNAME");
    EXPECT_EQ(Other.ToString().ToStdString(), "CoreTestsSpelledName");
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
        EXPECT_EQ(GetTypeHash(A), GetTypeHash(B));
    }
}
