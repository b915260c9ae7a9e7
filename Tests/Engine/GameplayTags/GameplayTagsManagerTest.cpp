/*
 * Tests the manager that owns the dictionary of gameplay tags: registering tags from code and from
 * config text, looking them up, refusing malformed names and announcing that native tags are done.
 * The tests share one manager, and what one of them registers stays there, so they use names with
 * roots of their own such as Native, Config and Reported. The last test checks that the tag types
 * can be found and read through reflection.
 */
#include "GameplayTags/GameplayTagsManager.h"
#include "Core/Config.h"
#include "CoreUObject/PropertyTypes.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/ScriptStruct.h"
#include "CoreUObject/UObjectGlobals.h"
#include "GameplayTags/GameplayTagContainer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(GameplayTagsManager, NativeTagRegistersItsParentsAndKeepsItsComment)
{
    UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
    const FGameplayTag Mouse = Manager.AddNativeGameplayTag(FName("Native.Look.Mouse"), "(Native) Look (mouse) input.");

    ASSERT_TRUE(Mouse.IsValid());
    EXPECT_EQ(Mouse.ToString(), FString("Native.Look.Mouse"));
    // Lookup ignores case and gives the same tag.
    EXPECT_EQ(FGameplayTag::RequestGameplayTag(FName("native.look.mouse")), Mouse);
    // Parents get nodes of their own, but they are not explicit and do not inherit the child's
    // comment.
    for (const char* Parent : {"Native", "Native.Look"})
    {
        const FGameplayTagNode* Node = Manager.FindTagNode(FName(Parent));
        ASSERT_NE(Node, nullptr) << Parent;
        EXPECT_FALSE(Node->IsExplicitTag()) << Parent;
        EXPECT_TRUE(Node->GetDevComment().IsEmpty()) << Parent;
    }
    const FGameplayTagNode* Node = Manager.FindTagNode(Mouse);
    ASSERT_NE(Node, nullptr);
    EXPECT_TRUE(Node->IsNativelyAddedTag());
    EXPECT_TRUE(Node->GetDevComment().Equals("(Native) Look (mouse) input."));
    EXPECT_EQ(Node->GetParentTagNode()->GetCompleteTag(), FGameplayTag::RequestGameplayTag(FName("Native.Look")));
    EXPECT_EQ(Node->GetSimpleTagName(), FName("Mouse"));

    // Adding a known tag again is accepted, and the first comment stays.
    Manager.AddNativeGameplayTag(FName("Native.Look.Mouse"), "another comment");
    EXPECT_TRUE(Manager.FindTagNode(Mouse)->GetDevComment().Equals("(Native) Look (mouse) input."));

    FGameplayTagContainer Dictionary;
    // With true the manager gives only the explicitly added tags, with false the implied parents
    // too.
    Manager.RequestAllGameplayTags(Dictionary, true);
    FGameplayTagContainer Everything;
    Manager.RequestAllGameplayTags(Everything, false);
    const FGameplayTag Look = FGameplayTag::RequestGameplayTag(FName("Native.Look"));
    EXPECT_TRUE(Dictionary.HasTagExact(Mouse));
    // The exact form is needed here: HasTag would find Native.Look as a parent of
    // Native.Look.Mouse.
    EXPECT_FALSE(Dictionary.HasTagExact(Look)) << "a tag known only as a parent is not a dictionary tag";
    EXPECT_TRUE(Everything.HasTagExact(Look));
}

TEST(GameplayTagsManager, UnknownOrMalformedNamesGiveTheEmptyTag)
{
    UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
    EXPECT_FALSE(FGameplayTag::RequestGameplayTag(FName("Never.Registered")).IsValid());
    EXPECT_FALSE(Manager.RequestGameplayTag(FName("Never.Registered"), false).IsValid());
    // Asking for an unknown name must not create it, nor its parent.
    EXPECT_EQ(Manager.FindTagNode(FName("Never")), nullptr);

    struct FCase
    {
        const char* Name;
        const char* Fixed;
    };
    // Each row pairs a bad name with the suggested repair: empty segments are dropped, so
    // "Empty..Segment" becomes "Empty.Segment", and a comma, a quote or a leading space is
    // removed.
    const FCase Malformed[] = {{".Lead", "Lead"},       {"Trail.", "Trail"},    {"Empty..Segment", "Empty.Segment"},
                               {"Bad,Char", "BadChar"}, {"Quote\"d", "Quoted"}, {" Padded", "Padded"}};
    for (const FCase& Case : Malformed)
    {
        // Declared inside the loop so that a message from one case cannot pass for the next.
        FText Error;
        FString Fixed;
        EXPECT_FALSE(Manager.IsValidGameplayTagString(Case.Name, &Error, &Fixed)) << Case.Name;
        EXPECT_FALSE(Error.IsEmpty()) << Case.Name;
        EXPECT_TRUE(Fixed.Equals(Case.Fixed)) << Case.Name << " fixed to " << *Fixed;
        // The repair is only a suggestion: adding the bad name is refused rather than corrected.
        EXPECT_FALSE(Manager.AddNativeGameplayTag(FName(Case.Name)).IsValid()) << Case.Name;
    }
    EXPECT_FALSE(Manager.AddNativeGameplayTag(NAME_None).IsValid());
    // "Empty" would be a valid parent, so its absence shows that the whole name is checked before
    // any node is made.
    EXPECT_EQ(Manager.FindTagNode(FName("Empty")), nullptr) << "a rejected name registers no parents";
}

TEST(GameplayTagsManager, DoneAddingNativeTagsFiresOnceAndLaterTagsStillRegister)
{
    UGameplayTagsManager::InitializeManager();
    UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
    UGameplayTagsManager::InitializeManager();
    EXPECT_EQ(&UGameplayTagsManager::Get(), &Manager) << "initialising again keeps the one manager";
    EXPECT_TRUE(Manager.IsRooted());

    int32 Fired = 0;
    // The count reaches 1 only if DoneAddingNativeTags has not run before in this process, because
    // a repeated call does not fire the delegate.
    Manager.OnDoneAddingNativeTagsDelegate.AddLambda([&Fired] { ++Fired; });
    Manager.DoneAddingNativeTags();
    Manager.DoneAddingNativeTags();
    EXPECT_EQ(Fired, 1);
    EXPECT_TRUE(Manager.IsDoneAddingNativeTags());

    int32 LateCalls = 0;
    // A listener that comes too late for the broadcast is called immediately, so callers need not
    // know whether the native tags are done.
    Manager.CallOrRegister_OnDoneAddingNativeTagsDelegate(
        TDelegate<void()>::CreateLambda([&LateCalls] { ++LateCalls; }));
    EXPECT_EQ(LateCalls, 1) << "registering after the fact runs at once";

    // Being done is an announcement, not a lock: tags can still be added.
    EXPECT_TRUE(Manager.AddNativeGameplayTag(FName("Late.Tag")).IsValid());
    EXPECT_TRUE(FGameplayTag::RequestGameplayTag(FName("Late.Tag")).IsValid());
}

TEST(GameplayTagsManager, ConfigListsTagsWithCommentsAndSkipsBadEntries)
{
    FConfigFile Config;
    // The first two entries are good, with and without quotes. The others lack a tag, have an
    // empty segment, never close the quote or are no entry at all.
    Config.ParseText("[/Script/GameplayTags.GameplayTagsSettings]\n"
                     "+GameplayTagList=(Tag=\"Config.Status.Stunned\",DevComment=\"Cannot act\")\n"
                     "+GameplayTagList=(Tag=Config.Plain)\n"
                     "+GameplayTagList=(DevComment=\"no tag\")\n"
                     "+GameplayTagList=(Tag=\"Config..Broken\")\n"
                     "+GameplayTagList=(Tag=\"Config.Unclosed\n"
                     "+GameplayTagList=garbage\n");
    UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
    Manager.AddTagsFromConfig(Config);

    const FGameplayTagNode* Stunned = Manager.FindTagNode(FName("Config.Status.Stunned"));
    ASSERT_NE(Stunned, nullptr);
    EXPECT_TRUE(Stunned->IsExplicitTag());
    // Tags from config are explicit like native ones, but they are not marked as native.
    EXPECT_FALSE(Stunned->IsNativelyAddedTag());
    EXPECT_TRUE(Stunned->GetDevComment().Equals("Cannot act"));
    EXPECT_NE(Manager.FindTagNode(FName("Config.Plain")), nullptr);
    EXPECT_EQ(Manager.FindTagNode(FName("Config.Unclosed")), nullptr);
    // This is the repaired form of "Config..Broken", which must not be registered in its place.
    EXPECT_EQ(Manager.FindTagNode(FName("Config.Broken")), nullptr);
}

TEST(GameplayTagsManager, ABadTagEntryIsReportedWithTheFileAndLine)
{
    FConfigFile Config;
    Config.ParseText("[/Script/GameplayTags.GameplayTagsSettings]\n"
                     "+GameplayTagList=(Tag=\"Reported.Good\")\n"
                     "\n"
                     "+GameplayTagList=(Tag=\"Reported.Junk\",Junk)\n",
                     "DefaultGameplayTags.ini");
    // The report goes to stderr, so the capture has to start before the config is added.
    testing::internal::CaptureStderr();
    UGameplayTagsManager::Get().AddTagsFromConfig(Config);
    const std::string Messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(UGameplayTagsManager::Get().FindTagNode(FName("Reported.Good")), nullptr);
    EXPECT_EQ(UGameplayTagsManager::Get().FindTagNode(FName("Reported.Junk")), nullptr)
        << "an entry that does not read as a whole is skipped whole";
    EXPECT_NE(Messages.find("DefaultGameplayTags.ini:4: the gameplay tag entry (Tag=\"Reported.Junk\",Junk)"),
              std::string::npos)
        << Messages;
}

TEST(GameplayTagsReflection, TagStructuresAreRegisteredInTheirPackage)
{
    // Registration has to be processed before FindObject can look the types up by path. The paths
    // use the type names without their F or U prefix.
    ProcessNewlyLoadedUObjects();
    UScriptStruct* TagStruct = FindObject<UScriptStruct>("/Script/GameplayTags.GameplayTag");
    ASSERT_EQ(TagStruct, FGameplayTag::StaticStruct());
    FProperty* TagName = TagStruct->FindPropertyByName("TagName");
    ASSERT_NE(TagName, nullptr);
    EXPECT_NE(dynamic_cast<FNameProperty*>(TagName), nullptr);

    const FGameplayTag Tag = UGameplayTagsManager::Get().AddNativeGameplayTag(FName("Reflected.Tag"));
    // Reads the name through the property's place in the struct, which must lead to the same value
    // the tag was made with.
    EXPECT_EQ(*TagName->ContainerPtrToValuePtr<FName>(&Tag), FName("Reflected.Tag"));
    const FGameplayTag Copy = Tag;
    EXPECT_TRUE(TagStruct->CompareScriptStruct(&Tag, &Copy));
    // The hash through reflection and the native one have to agree, or a tag would land in
    // different places depending on which was used.
    EXPECT_EQ(TagStruct->GetStructTypeHash(&Tag), GetTypeHash(Copy));

    UScriptStruct* ContainerStruct = FindObject<UScriptStruct>("/Script/GameplayTags.GameplayTagContainer");
    ASSERT_EQ(ContainerStruct, FGameplayTagContainer::StaticStruct());
    EXPECT_NE(ContainerStruct->FindPropertyByName("GameplayTags"), nullptr);
    EXPECT_EQ(FindObject<UClass>("/Script/GameplayTags.GameplayTagsManager"), UGameplayTagsManager::StaticClass());
}
} // namespace
