/*
 * Builds and queries the table of known tags. Config entries and native registrations are both
 * validated and then pass through FindOrAddNode, which creates one node per name level and links
 * each to its parent. Each node carries its complete parent list, so hierarchy queries on
 * registered tags need no text handling; names missing from the table have their parents derived
 * from the text instead. Nodes are added but never removed, which keeps the raw pointers in the
 * name map and between nodes usable.
 */
#include "GameplayTags/GameplayTagsManager.h"

#include "Core/Config.h"
#include "Core/KeyValueReader.h"
#include "Core/Paths.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "GameplayTags/GameplayTagContainer.h"

#include <cstdio>
#include <cstring>

namespace
{
const char* const GameplayTagsSettingsSection = "/Script/GameplayTags.GameplayTagsSettings";
const char* const InvalidTagCharacters = "\"',";

bool IsInvalidTagCharacter(char Character)
{
    // Without the cast, bytes of 0x80 and above would be negative where char is signed and would
    // count as control characters, rejecting non-ASCII names.
    return static_cast<unsigned char>(Character) < 0x20 || std::strchr(InvalidTagCharacters, Character) != nullptr;
}

/** The tag and comment of a list entry "(Tag="A.B",DevComment="...")"; false when it does not read or names no tag. */
bool ReadTagListEntry(const FString& Entry, FString& OutTag, FString& OutDevComment)
{
    TArray<TPair<FString, FString>> Fields;
    const FString* Tag =
        FKeyValueReader::ReadStructFields(Entry, Fields) ? FKeyValueReader::FindStructField(Fields, "Tag") : nullptr;
    if (!Tag)
    {
        return false;
    }
    const FString* DevComment = FKeyValueReader::FindStructField(Fields, "DevComment");
    // Spaces around a listed name are forgiven here, before validation; a native name with the
    // same spaces is refused.
    OutTag = Tag->TrimStartAndEnd();
    OutDevComment = DevComment ? DevComment->TrimStartAndEnd() : FString();
    return true;
}
} // namespace

UGameplayTagsManager* UGameplayTagsManager::SingletonManager = nullptr;

UGameplayTagsManager::UGameplayTagsManager(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UGameplayTagsManager& UGameplayTagsManager::Get()
{
    if (!SingletonManager)
    {
        InitializeManager();
    }
    return *SingletonManager;
}

void UGameplayTagsManager::InitializeManager()
{
    if (SingletonManager)
    {
        return;
    }
    SingletonManager = NewObject<UGameplayTagsManager>(GetTransientPackage(), nullptr, FName("GameplayTagsManager"));
    // Rooting keeps the garbage collector from destroying the manager, which the static pointer
    // alone does not prevent.
    SingletonManager->AddToRoot();
    // Loading comes after the pointer is set, so a Get call made during the load returns this
    // object instead of creating a second one.
    SingletonManager->LoadProjectTags();
}

void UGameplayTagsManager::LoadProjectTags()
{
    FConfigFile TagsConfig;
    // When the file cannot be loaded the table just starts empty, and native tags can still be
    // added.
    if (TagsConfig.Load(FPaths::ProjectConfigDir() + "DefaultGameplayTags.ini"))
    {
        AddTagsFromConfig(TagsConfig);
    }
}

void UGameplayTagsManager::AddTagsFromConfig(const FConfigFile& ConfigFile)
{
    for (const FString& Entry : ConfigFile.FindValues(GameplayTagsSettingsSection, "GameplayTagList"))
    {
        FString TagString;
        FString DevComment;
        // The order matters: TagString is filled by the first call, and validation runs only when
        // that call succeeded.
        if (!ReadTagListEntry(Entry, TagString, DevComment) || !IsValidGameplayTagString(TagString))
        {
            FKeyValueReader::ReportSkipped(
                ConfigFile.GetSourceName(),
                ConfigFile.FindValueLine(GameplayTagsSettingsSection, "GameplayTagList", Entry),
                "the gameplay tag entry " + Entry +
                    ": write it as (Tag=\"A.B\",DevComment=\"...\") with a valid tag name");
            continue;
        }
        FGameplayTagNode* Node = FindOrAddNode(TagString);
        // The node may already exist as an implied parent. Listing "A.B" and then "A" finds the
        // node of "A" and only turns it explicit.
        Node->bIsExplicitTag = true;
        if (Node->DevComment.IsEmpty())
        {
            Node->DevComment = DevComment;
        }
    }
}

FGameplayTag UGameplayTagsManager::AddNativeGameplayTag(FName TagName, const FString& TagDevComment)
{
    if (TagName.IsNone())
    {
        return FGameplayTag();
    }
    const FString TagString = TagName.ToString();
    FText Error;
    if (!IsValidGameplayTagString(TagString, &Error))
    {
        std::fprintf(stderr, "Native gameplay tag \"%s\" not added: %s\n", *TagString, *Error.ToString());
        return FGameplayTag();
    }
    FGameplayTagNode* Node = FindOrAddNode(TagString);
    Node->bIsExplicitTag = true;
    Node->bIsNativeTag = true;
    // The singleton loads its config tags as it is created, so for a tag present in both places a
    // non-empty config comment wins over the native one.
    if (Node->DevComment.IsEmpty())
    {
        Node->DevComment = TagDevComment;
    }
    return Node->CompleteTag;
}

// Walks the name from the root down, reusing known levels. With "A" registered, "A.B.C" creates
// "A.B" with parents [A], then "A.B.C" with parents [A.B, A]. The caller must validate the string
// first: one without segments would return null, and the callers use the result unchecked.
FGameplayTagNode* UGameplayTagsManager::FindOrAddNode(const FString& TagString)
{
    TArray<FString> Segments;
    TagString.ParseIntoArray(Segments, ".", true);
    FGameplayTagNode* Parent = nullptr;
    FString CompleteName;
    for (const FString& Segment : Segments)
    {
        CompleteName = CompleteName.IsEmpty() ? Segment : CompleteName + "." + Segment;
        const FName CompleteTagName(CompleteName);
        FGameplayTagNode** Existing = NodesByName.Find(CompleteTagName);
        if (Existing)
        {
            Parent = *Existing;
            continue;
        }
        auto Node = std::make_unique<FGameplayTagNode>();
        Node->CompleteTag = FGameplayTag(CompleteTagName);
        Node->SimpleTagName = FName(Segment);
        Node->ParentNode = Parent;
        if (Parent)
        {
            // The direct parent goes first, followed by its own finished list, which gives the
            // nearest-first order. This relies on the parent node being complete before its child
            // is made.
            Node->ParentTags.Add(Parent->CompleteTag);
            Node->ParentTags.Append(Parent->ParentTags);
        }
        // The raw pointer must be taken before the move below empties Node. Growth of the vector
        // moves only the owning pointers, not the nodes, so the map entries and ParentNode links
        // hold.
        Parent = Node.get();
        NodesByName.Add(CompleteTagName, Parent);
        Nodes.push_back(std::move(Node));
    }
    return Parent;
}

void UGameplayTagsManager::DoneAddingNativeTags()
{
    if (bDoneAddingNativeTags)
    {
        return;
    }
    // Set before the broadcast, so that a callback calling DoneAddingNativeTags again returns at
    // once, and one that registers a further delegate has it run immediately instead of added to a
    // list already being fired.
    bDoneAddingNativeTags = true;
    OnDoneAddingNativeTagsDelegate.Broadcast();
}

void UGameplayTagsManager::CallOrRegister_OnDoneAddingNativeTagsDelegate(TDelegate<void()> Delegate)
{
    if (bDoneAddingNativeTags)
    {
        Delegate.ExecuteIfBound();
        return;
    }
    OnDoneAddingNativeTagsDelegate.Add(std::move(Delegate));
}

FGameplayTag UGameplayTagsManager::RequestGameplayTag(FName TagName, bool bErrorIfNotFound) const
{
    if (const FGameplayTagNode* Node = FindTagNode(TagName))
    {
        return Node->CompleteTag;
    }
    // A request for the empty name is not reported, even when errors are wanted.
    if (bErrorIfNotFound && !TagName.IsNone())
    {
        std::fprintf(stderr,
                     "Requested gameplay tag %s was not found; register it natively or list it in "
                     "Config/DefaultGameplayTags.ini\n",
                     *TagName.ToString());
    }
    return FGameplayTag();
}

bool UGameplayTagsManager::IsValidGameplayTagString(const FString& TagString, FText* OutError,
                                                    FString* OutFixedString) const
{
    // The tests form a chain, so only the first problem found is reported. Rejecting stray dots
    // matters because FindOrAddNode skips empty segments and would quietly register "A..B" as
    // "A.B".
    FString Problem;
    if (TagString.IsEmpty())
    {
        Problem = "the tag is empty";
    }
    else if (TagString.TrimStartAndEnd().Len() != TagString.Len())
    {
        Problem = "the tag starts or ends with a space";
    }
    else if (TagString.StartsWith(".") || TagString.EndsWith("."))
    {
        Problem = "the tag starts or ends with '.'";
    }
    else if (TagString.Contains(".."))
    {
        Problem = "the tag has an empty segment ('..')";
    }
    else
    {
        for (int32 Index = 0; Index < TagString.Len(); ++Index)
        {
            if (IsInvalidTagCharacter(TagString[Index]))
            {
                Problem = "the tag holds one of the characters \" ' , or a control character";
                break;
            }
        }
    }
    if (Problem.IsEmpty())
    {
        return true;
    }
    if (OutError)
    {
        *OutError = FText::FromString(Problem);
    }
    if (OutFixedString)
    {
        // Repairs in two passes: forbidden characters are dropped, then the segments are trimmed
        // and rejoined without the empty ones. For example .A.. "B",. is first reduced to .A.. B.
        // and ends as A.B.
        FString Kept;
        for (int32 Index = 0; Index < TagString.Len(); ++Index)
        {
            if (!IsInvalidTagCharacter(TagString[Index]))
            {
                Kept += TagString[Index];
            }
        }
        TArray<FString> Segments;
        Kept.ParseIntoArray(Segments, ".", true);
        FString Fixed;
        for (const FString& Segment : Segments)
        {
            const FString Trimmed = Segment.TrimStartAndEnd();
            if (!Trimmed.IsEmpty())
            {
                Fixed = Fixed.IsEmpty() ? Trimmed : Fixed + "." + Trimmed;
            }
        }
        *OutFixedString = Fixed;
    }
    return false;
}

const FGameplayTagNode* UGameplayTagsManager::FindTagNode(const FGameplayTag& GameplayTag) const
{
    return FindTagNode(GameplayTag.GetTagName());
}

const FGameplayTagNode* UGameplayTagsManager::FindTagNode(FName TagName) const
{
    FGameplayTagNode* const* Found = NodesByName.Find(TagName);
    return Found ? *Found : nullptr;
}

void UGameplayTagsManager::RequestAllGameplayTags(FGameplayTagContainer& TagContainer,
                                                  bool OnlyIncludeDictionaryTags) const
{
    for (const std::unique_ptr<FGameplayTagNode>& Node : Nodes)
    {
        if (!OnlyIncludeDictionaryTags || Node->bIsExplicitTag)
        {
            // Tags already in TagContainer stay, since it is not cleared, and AddTag skips those
            // it already holds.
            TagContainer.AddTag(Node->CompleteTag);
        }
    }
}

FGameplayTag UGameplayTagsManager::RequestGameplayTagDirectParent(const FGameplayTag& GameplayTag) const
{
    const FGameplayTagNode* Node = FindTagNode(GameplayTag);
    return Node && Node->ParentNode ? Node->ParentNode->CompleteTag : FGameplayTag();
}

FGameplayTagContainer UGameplayTagsManager::RequestGameplayTagParents(const FGameplayTag& GameplayTag) const
{
    FGameplayTagContainer Result(GameplayTag);
    TArray<FGameplayTag> Parents;
    ExtractParentTags(GameplayTag, Parents);
    for (const FGameplayTag& Parent : Parents)
    {
        Result.AddTag(Parent);
    }
    return Result;
}

void UGameplayTagsManager::ExtractParentTags(const FGameplayTag& GameplayTag,
                                             TArray<FGameplayTag>& UniqueParentTags) const
{
    if (!GameplayTag.IsValid())
    {
        return;
    }
    TArray<FGameplayTag> Computed;
    const FGameplayTagNode* Node = FindTagNode(GameplayTag);
    if (!Node)
    {
        // An unregistered tag still gets its parents, in the same nearest-first order as a node's
        // list.
        ParentNamesOf(GameplayTag.GetTagName(), Computed);
    }
    for (const FGameplayTag& Parent : Node ? Node->ParentTags : Computed)
    {
        UniqueParentTags.AddUnique(Parent);
    }
}

bool UGameplayTagsManager::IsTagOrChildOf(const FGameplayTag& Tag, const FGameplayTag& Parent) const
{
    if (!Tag.IsValid() || !Parent.IsValid())
    {
        return false;
    }
    // Tested before the table, so a tag matches itself even when it is not registered.
    if (Tag == Parent)
    {
        return true;
    }
    if (const FGameplayTagNode* Node = FindTagNode(Tag))
    {
        // ParentTags holds the whole chain, so one search covers all levels without climbing node
        // by node.
        return Node->ParentTags.Contains(Parent);
    }
    TArray<FGameplayTag> Computed;
    ParentNamesOf(Tag.GetTagName(), Computed);
    return Computed.Contains(Parent);
}

void UGameplayTagsManager::ParentNamesOf(FName TagName, TArray<FGameplayTag>& OutParents)
{
    FString Remaining = TagName.ToString();
    FString Parent;
    // Cutting at the last dot yields the nearest parent first: "A.B.C" gives "A.B", then "A", and
    // the loop ends because "A" has no dot.
    while (Remaining.Split(".", &Parent, nullptr, ESearchDir::FromEnd) && !Parent.IsEmpty())
    {
        OutParents.Add(FGameplayTag(FName(Parent)));
        Remaining = Parent;
    }
}

IMPLEMENT_CLASS(UGameplayTagsManager, "/Script/GameplayTags")
