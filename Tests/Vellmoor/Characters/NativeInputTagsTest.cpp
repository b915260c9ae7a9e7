/*
 * Compares the native input tag table with a hand-written list of names, developer comments and
 * parents, and checks the order and timing of registration. NativeTagCases serves both the check
 * of the single tags and the check of their order. Registration happens once per process, before
 * the tests, so its timing is read from the notes in GInputTagsStartup. A separate
 * default-constructed table stands for the state before registration.
 */
#include "Characters/RPGNativeInputTags.h"
#include "GameplayTags/GameplayTagContainer.h"
#include "GameplayTags/GameplayTagsManager.h"
#include "InputTestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct FNativeTagCase
{
    // A pointer to member, so a row names a field without being tied to one table object.
    FGameplayTag FRPGNativeInputTags::*Field;
    const char* Name;
    // Compared character for character: the jump, sprint and dodge texts have no full stop, the
    // others do.
    const char* Comment;
    /** Nearest first. */
    std::vector<std::string> Parents;
};

// clang-format off
const FNativeTagCase NativeTagCases[] = {
    {&FRPGNativeInputTags::InputTag_Move,        "InputTag.Move",        "(Native) Move input.",         {"InputTag"}},
    {&FRPGNativeInputTags::InputTag_Look_Mouse,  "InputTag.Look.Mouse",  "(Native) Look (mouse) input.", {"InputTag.Look", "InputTag"}},
    {&FRPGNativeInputTags::InputTag_Look_Stick,  "InputTag.Look.Stick",  "(Native) Look (stick) input.", {"InputTag.Look", "InputTag"}},
    {&FRPGNativeInputTags::InputTag_Jump,        "InputTag.Jump",        "(Native) Jump input",          {"InputTag"}},
    {&FRPGNativeInputTags::InputTag_Sprint,      "InputTag.Sprint",      "(Native) Sprint input",        {"InputTag"}},
    {&FRPGNativeInputTags::InputTag_Attack,      "InputTag.Attack",      "(Native) Attack input.",       {"InputTag"}},
    {&FRPGNativeInputTags::InputTag_HeavyAttack, "InputTag.HeavyAttack", "(Native) HeavyAttack input.",  {"InputTag"}},
    {&FRPGNativeInputTags::InputTag_Dodge,       "InputTag.Dodge",       "(Native) Dodge input",         {"InputTag"}},
    {&FRPGNativeInputTags::InputTag_Menu_Pause,  "InputTag.Menu.Pause",  "(Native) Menu Pause input.",   {"InputTag.Menu", "InputTag"}},
    {&FRPGNativeInputTags::InputTag_Interact,    "InputTag.Interact",    "(Native) Interact input.",     {"InputTag"}},
};
// clang-format on
} // namespace

TEST(NativeInputTagsTest, EachFieldHoldsItsNativeTagWithItsCommentAndParents)
{
    const UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
    for (const FNativeTagCase& Case : NativeTagCases)
    {
        SCOPED_TRACE(Case.Name);
        const FGameplayTag& Tag = FRPGNativeInputTags::Get().*Case.Field;
        EXPECT_EQ(Tag.GetTagName().ToString().ToStdString(), Case.Name);
        EXPECT_EQ(Tag, Manager.RequestGameplayTag(FName(Case.Name)));

        const FGameplayTagNode* Node = Manager.FindTagNode(Tag);
        // Fatal because the node is dereferenced below; a failure here also ends the loop, so
        // later rows go unchecked.
        ASSERT_NE(Node, nullptr);
        EXPECT_TRUE(Node->IsNativelyAddedTag());
        // An explicit tag was registered by itself. InputTag.Look, by contrast, exists here as a
        // parent of longer tags.
        EXPECT_TRUE(Node->IsExplicitTag());
        EXPECT_EQ(Node->GetDevComment().ToStdString(), Case.Comment);

        std::vector<std::string> Parents;
        for (const FGameplayTag& Parent : Node->GetParentTags())
        {
            Parents.push_back(Parent.ToString().ToStdString());
        }
        EXPECT_EQ(Parents, Case.Parents);
    }
}

// Compares two sequences, so moving a row in NativeTagCases breaks this test even if the row
// itself is right.
TEST(NativeInputTagsTest, TagsAreRegisteredInFieldOrder)
{
    FGameplayTagContainer AllTags;
    // Leaves out tags that exist just as parents. InputTag.Look and InputTag.Menu would pass the
    // prefix test below and spoil the list.
    UGameplayTagsManager::Get().RequestAllGameplayTags(AllTags, /*OnlyIncludeDictionaryTags=*/true);
    std::vector<std::string> InputTags;
    for (const FGameplayTag& Tag : AllTags)
    {
        const std::string Name = Tag.ToString().ToStdString();
        // True when the name starts with the prefix. The dot keeps out the bare InputTag.
        if (Name.rfind("InputTag.", 0) == 0)
        {
            InputTags.push_back(Name);
        }
    }
    std::vector<std::string> Expected;
    for (const FNativeTagCase& Case : NativeTagCases)
    {
        Expected.push_back(Case.Name);
    }
    EXPECT_EQ(InputTags, Expected);
}

TEST(NativeInputTagsTest, ManagerHearsOnceThatNativeTagsAreDoneAfterTheTenth)
{
    // The flag starts as true in FInputTagsStartup, so this also fails if the environment never
    // ran.
    ASSERT_FALSE(GInputTagsStartup.bManagerDoneBefore) << "nothing else may finish native tags before start-up";
    EXPECT_TRUE(GInputTagsStartup.bAllEmptyBefore) << "every field is the empty tag before registration";
    EXPECT_EQ(GInputTagsStartup.DoneCalls, 1);
    EXPECT_TRUE(GInputTagsStartup.bAllSetWhenDone) << "the manager is told only after all ten are registered";
    EXPECT_TRUE(UGameplayTagsManager::Get().IsDoneAddingNativeTags());
}

TEST(NativeInputTagsTest, AFreshTableHoldsOnlyEmptyTags)
{
    const FRPGNativeInputTags Fresh;
    for (FGameplayTag FRPGNativeInputTags::*Field : NativeInputTagFields)
    {
        EXPECT_FALSE((Fresh.*Field).IsValid());
    }
}
