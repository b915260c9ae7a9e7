/*
 * Answers tag queries and lookups, mostly by forwarding to the manager's table, since a tag stores
 * nothing but its name. Matching is directional: the child matches its parent, never the reverse.
 * The container queries build on that single test or on the container's exact search.
 */
#include "GameplayTags/GameplayTag.h"

#include "CoreUObject/Registration.h"
#include "GameplayTags/GameplayTagContainer.h"
#include "GameplayTags/GameplayTagsManager.h"

const FGameplayTag FGameplayTag::EmptyTag;

FGameplayTag FGameplayTag::RequestGameplayTag(FName TagName, bool ErrorIfNotFound)
{
    return UGameplayTagsManager::Get().RequestGameplayTag(TagName, ErrorIfNotFound);
}

bool FGameplayTag::MatchesTag(const FGameplayTag& TagToCheck) const
{
    if (!IsValid() || !TagToCheck.IsValid())
    {
        return false;
    }
    // Comparing names first settles equal tags without a table lookup. "A.B" against "A" fails it,
    // and the manager then finds "A" among the parents of "A.B".
    return TagName == TagToCheck.TagName || UGameplayTagsManager::Get().IsTagOrChildOf(*this, TagToCheck);
}

bool FGameplayTag::MatchesAny(const FGameplayTagContainer& ContainerToCheck) const
{
    for (const FGameplayTag& Tag : ContainerToCheck)
    {
        if (MatchesTag(Tag))
        {
            return true;
        }
    }
    return false;
}

bool FGameplayTag::MatchesAnyExact(const FGameplayTagContainer& ContainerToCheck) const
{
    // The search runs the other way round here, but equality is symmetric, so the result is the
    // same.
    return ContainerToCheck.HasTagExact(*this);
}

FGameplayTag FGameplayTag::RequestDirectParent() const
{
    return UGameplayTagsManager::Get().RequestGameplayTagDirectParent(*this);
}

FGameplayTagContainer FGameplayTag::GetGameplayTagParents() const
{
    return UGameplayTagsManager::Get().RequestGameplayTagParents(*this);
}

void FGameplayTag::BindReflection(TStructBinder<FGameplayTag>& Binder)
{
    VM_STRUCT_PROPERTY(Binder, TagName, EPropertyFlags::VisibleAnywhere | EPropertyFlags::SaveGame);
}

IMPLEMENT_STRUCT(FGameplayTag, "/Script/GameplayTags")
