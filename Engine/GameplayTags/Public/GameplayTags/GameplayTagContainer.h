#pragma once

#include "Core/Array.h"
#include "GameplayTags/GameplayTag.h"

/**
 * A set of explicit gameplay tags (no duplicates unless added with AddTagFast). The Has* queries without
 * "Exact" also count the parents of the held tags: {A.B} HasTag(A) is true, {A} HasTag(A.B) is false.
 * Parents are looked up in the manager's tag table on each query, so a container never goes stale.
 */
struct FGameplayTagContainer
{
    DECLARE_STRUCT(FGameplayTagContainer)

public:
    using ConstIterator = TArray<FGameplayTag>::ConstIterator;

    FGameplayTagContainer() = default;
    /** A container holding Tag; empty when Tag is invalid. */
    explicit FGameplayTagContainer(const FGameplayTag& Tag);

    /** A container of the valid tags of SourceTags, without duplicates. */
    static FGameplayTagContainer CreateFromArray(const TArray<FGameplayTag>& SourceTags);

    static const FGameplayTagContainer EmptyContainer;

    /** True when the container holds TagToCheck or a child of it; false for an invalid tag. */
    bool HasTag(const FGameplayTag& TagToCheck) const;
    /** True when the container holds TagToCheck itself. */
    bool HasTagExact(const FGameplayTag& TagToCheck) const;
    /** True when some tag of ContainerToCheck passes HasTag; false for an empty ContainerToCheck. */
    bool HasAny(const FGameplayTagContainer& ContainerToCheck) const;
    bool HasAnyExact(const FGameplayTagContainer& ContainerToCheck) const;
    /** True when every tag of ContainerToCheck passes HasTag; true for an empty ContainerToCheck. */
    bool HasAll(const FGameplayTagContainer& ContainerToCheck) const;
    bool HasAllExact(const FGameplayTagContainer& ContainerToCheck) const;

    int32 Num() const { return GameplayTags.Num(); }
    bool IsEmpty() const { return GameplayTags.IsEmpty(); }
    bool IsValid() const { return !GameplayTags.IsEmpty(); }
    bool IsValidIndex(int32 Index) const { return GameplayTags.IsValidIndex(Index); }
    /** The tag at Index, or the empty tag when Index is out of range. */
    FGameplayTag GetByIndex(int32 Index) const;
    /** The first tag, or the empty tag. */
    FGameplayTag First() const { return GetByIndex(0); }
    FGameplayTag Last() const { return GetByIndex(Num() - 1); }

    /** Adds a valid tag that is not held yet. */
    void AddTag(const FGameplayTag& TagToAdd);
    /** Adds a tag without testing validity or duplicates: for callers that know both. */
    void AddTagFast(const FGameplayTag& TagToAdd) { GameplayTags.Add(TagToAdd); }
    /** Removes the tag itself (not its children); false when it was not held. */
    bool RemoveTag(const FGameplayTag& TagToRemove);
    void RemoveTags(const FGameplayTagContainer& TagsToRemove);
    void AppendTags(const FGameplayTagContainer& Other);
    void Reset(int32 Slack = 0) { GameplayTags.Empty(Slack); }

    /** The tags of this container that match (MatchesTag) some tag of OtherContainer. */
    FGameplayTagContainer Filter(const FGameplayTagContainer& OtherContainer) const;
    FGameplayTagContainer FilterExact(const FGameplayTagContainer& OtherContainer) const;

    /** This container's tags followed by all their parents, each once. */
    FGameplayTagContainer GetGameplayTagParents() const;

    /** The tag names joined by ", ", optionally each in double quotes. */
    FString ToStringSimple(bool bQuoted = false) const;

    void GetGameplayTagArray(TArray<FGameplayTag>& OutGameplayTags) const { OutGameplayTags = GameplayTags; }

    /** Same tags, in any order. */
    bool operator==(const FGameplayTagContainer& Other) const;
    bool operator!=(const FGameplayTagContainer& Other) const { return !(*this == Other); }

    ConstIterator begin() const { return GameplayTags.begin(); }
    ConstIterator end() const { return GameplayTags.end(); }

    static void BindReflection(TStructBinder<FGameplayTagContainer>& Binder);

private:
    TArray<FGameplayTag> GameplayTags;
};
