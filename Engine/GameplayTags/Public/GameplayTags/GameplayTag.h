#pragma once

#include "Core/Name.h"
#include "CoreUObject/ClassMacros.h"

struct FGameplayTagContainer;
template <typename T>
class TStructBinder;

/**
 * A hierarchical name such as "InputTag.Look.Mouse", registered with UGameplayTagsManager. A tag matches itself
 * and each of its parents ("InputTag.Look", "InputTag"). Valid tags come from the manager (RequestGameplayTag,
 * AddNativeGameplayTag); the default tag is the empty, invalid one. Names compare case-insensitively.
 */
struct FGameplayTag
{
    DECLARE_STRUCT(FGameplayTag)

public:
    FGameplayTag() = default;

    /** The registered tag of that name; the empty tag when none is registered (never stops). */
    static FGameplayTag RequestGameplayTag(FName TagName, bool ErrorIfNotFound = true);

    /** The empty tag. */
    static const FGameplayTag EmptyTag;

    bool IsValid() const { return !TagName.IsNone(); }
    FName GetTagName() const { return TagName; }
    FString ToString() const { return TagName.ToString(); }

    /** True when this tag is TagToCheck or a child of it: "A.B" matches "A" and "A.B", not "A.B.C". */
    bool MatchesTag(const FGameplayTag& TagToCheck) const;
    /** True when both are the same valid tag. */
    bool MatchesTagExact(const FGameplayTag& TagToCheck) const
    {
        return TagToCheck.IsValid() && TagName == TagToCheck.TagName;
    }
    /** True when this tag matches (MatchesTag) any tag of ContainerToCheck. */
    bool MatchesAny(const FGameplayTagContainer& ContainerToCheck) const;
    bool MatchesAnyExact(const FGameplayTagContainer& ContainerToCheck) const;

    /** "A.B" for "A.B.C"; the empty tag for a tag without parent. */
    FGameplayTag RequestDirectParent() const;
    /** A container of this tag and all its parents. */
    FGameplayTagContainer GetGameplayTagParents() const;

    /** Identity of the names: a parent is not equal to its child (so tags key maps exactly). */
    bool operator==(const FGameplayTag& Other) const { return TagName == Other.TagName; }
    bool operator!=(const FGameplayTag& Other) const { return !(*this == Other); }
    friend uint32 GetTypeHash(const FGameplayTag& Tag) { return GetTypeHash(Tag.TagName); }

    static void BindReflection(TStructBinder<FGameplayTag>& Binder);

private:
    friend class UGameplayTagsManager;

    explicit FGameplayTag(FName InTagName)
        : TagName(InTagName)
    {
    }

    FName TagName;
};
