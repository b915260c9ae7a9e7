#pragma once

#include "Core/Map.h"
#include "Core/Text.h"
#include "CoreUObject/MulticastDelegate.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"
#include "GameplayTags/GameplayTagNode.h"

#include <memory>
#include <vector>

class FConfigFile;
struct FGameplayTagContainer;

/**
 * The table of every known gameplay tag. One rooted instance exists per run, made on first use (Get or
 * InitializeManager). Tags come from native code (AddNativeGameplayTag) and from the project's
 * Config/DefaultGameplayTags.ini; registering a tag registers all its parents. Game thread only.
 */
class UGameplayTagsManager : public UObject
{
    DECLARE_CLASS(UGameplayTagsManager, UObject)

public:
    explicit UGameplayTagsManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The manager, made (and its config tags loaded) on first use. */
    static UGameplayTagsManager& Get();
    /** The manager when it exists, else null; never creates it. */
    static UGameplayTagsManager* GetIfAllocated() { return SingletonManager; }
    /** Creates the rooted manager and loads the config tags; does nothing once the manager exists. */
    static void InitializeManager();

    /**
     * Registers TagName (and each of its parents) as a native tag and returns it. The comment is kept for the
     * tag itself; a later registration keeps the first non-empty comment. An empty or malformed name
     * (see IsValidGameplayTagString) registers nothing and returns the empty tag.
     */
    FGameplayTag AddNativeGameplayTag(FName TagName, const FString& TagDevComment = "");

    /**
     * Tells the manager that native code has registered its tags: sets bDoneAddingNativeTags and broadcasts
     * OnDoneAddingNativeTagsDelegate, the first time only. Tags added afterwards still register.
     */
    void DoneAddingNativeTags();
    bool IsDoneAddingNativeTags() const { return bDoneAddingNativeTags; }
    /** Runs Delegate now when native tags are done, else binds it to OnDoneAddingNativeTagsDelegate. */
    void CallOrRegister_OnDoneAddingNativeTagsDelegate(TDelegate<void()> Delegate);

    /** Fired once, by the first DoneAddingNativeTags. */
    TMulticastDelegate<void()> OnDoneAddingNativeTagsDelegate;

    /**
     * The registered tag TagName, or the empty tag when it is not registered. With bErrorIfNotFound the miss is
     * reported on stderr; it never stops, so callers test IsValid.
     */
    FGameplayTag RequestGameplayTag(FName TagName, bool bErrorIfNotFound = true) const;

    /**
     * True when TagString can name a tag: not empty, no surrounding spaces, no leading or trailing '.', no empty
     * segment ("A..B") and none of the characters " ' , or control characters. On failure OutError says why
     * and OutFixedString holds a corrected name (possibly empty).
     */
    bool IsValidGameplayTagString(const FString& TagString, FText* OutError = nullptr,
                                  FString* OutFixedString = nullptr) const;

    /** The table entry of a tag, or null when it is not registered. */
    const FGameplayTagNode* FindTagNode(const FGameplayTag& GameplayTag) const;
    const FGameplayTagNode* FindTagNode(FName TagName) const;

    /**
     * Fills TagContainer with the registered tags in registration order (parents before their first child).
     * OnlyIncludeDictionaryTags keeps only tags registered by name, leaving out those known only as parents.
     */
    void RequestAllGameplayTags(FGameplayTagContainer& TagContainer, bool OnlyIncludeDictionaryTags) const;

    /** The parent of GameplayTag when registered; else the empty tag. */
    FGameplayTag RequestGameplayTagDirectParent(const FGameplayTag& GameplayTag) const;
    /** A container of GameplayTag and all its parents. */
    FGameplayTagContainer RequestGameplayTagParents(const FGameplayTag& GameplayTag) const;
    /** Appends each parent of GameplayTag (not the tag itself) that UniqueParentTags does not hold yet. */
    void ExtractParentTags(const FGameplayTag& GameplayTag, TArray<FGameplayTag>& UniqueParentTags) const;

    /** True when Tag is Parent or one of Parent's children; the hot path of every tag query. */
    bool IsTagOrChildOf(const FGameplayTag& Tag, const FGameplayTag& Parent) const;

    /**
     * Registers the tags listed in ConfigFile under [/Script/GameplayTags.GameplayTagsSettings] as
     * +GameplayTagList=(Tag="A.B",DevComment="..."). Entries that do not parse or name no valid tag are skipped.
     */
    void AddTagsFromConfig(const FConfigFile& ConfigFile);

private:
    FGameplayTagNode* FindOrAddNode(const FString& TagString);
    /** The parents of a well-formed name, nearest first, read from its text: for names missing from the table. */
    static void ParentNamesOf(FName TagName, TArray<FGameplayTag>& OutParents);
    void LoadProjectTags();

    static UGameplayTagsManager* SingletonManager;

    std::vector<std::unique_ptr<FGameplayTagNode>> Nodes;
    TMap<FName, FGameplayTagNode*> NodesByName;
    bool bDoneAddingNativeTags = false;
};
