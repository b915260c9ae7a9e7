#pragma once

#include "Core/Array.h"
#include "Core/UnrealString.h"
#include "GameplayTags/GameplayTag.h"

/**
 * One entry of the manager's tag table: a tag, its parent chain and where it came from. Nodes are owned by
 * UGameplayTagsManager and live as long as it does (the whole run), so pointers to them stay valid.
 */
class FGameplayTagNode
{
public:
    const FGameplayTag& GetCompleteTag() const { return CompleteTag; }
    FName GetCompleteTagName() const { return CompleteTag.GetTagName(); }
    /** The last segment: "Mouse" for "InputTag.Look.Mouse". */
    FName GetSimpleTagName() const { return SimpleTagName; }
    /** Null for a root tag. */
    const FGameplayTagNode* GetParentTagNode() const { return ParentNode; }
    /** Every parent, nearest first ("A.B", "A" for "A.B.C"); not the tag itself. */
    const TArray<FGameplayTag>& GetParentTags() const { return ParentTags; }
    /** The comment given when the tag was registered by name; empty for a tag known only as a parent. */
    const FString& GetDevComment() const { return DevComment; }
    /** Registered by name (natively or from config), not only implied as the parent of another tag. */
    bool IsExplicitTag() const { return bIsExplicitTag; }
    bool IsNativelyAddedTag() const { return bIsNativeTag; }

private:
    friend class UGameplayTagsManager;

    FGameplayTag CompleteTag;
    FName SimpleTagName;
    const FGameplayTagNode* ParentNode = nullptr;
    TArray<FGameplayTag> ParentTags;
    FString DevComment;
    bool bIsExplicitTag = false;
    bool bIsNativeTag = false;
};
