/*
 * Implements the tag set as a flat array that is searched linearly, with set behaviour coming from
 * the way tags are added. The hierarchical queries reduce to HasTag and the exact ones to
 * HasTagExact, so a change to either reaches the whole family. Parents are not stored beside the
 * tags; each match asks the tag, which may consult the manager.
 */
#include "GameplayTags/GameplayTagContainer.h"

#include "CoreUObject/Registration.h"
#include "GameplayTags/GameplayTagsManager.h"

const FGameplayTagContainer FGameplayTagContainer::EmptyContainer;

FGameplayTagContainer::FGameplayTagContainer(const FGameplayTag& Tag)
{
    AddTag(Tag);
}

FGameplayTagContainer FGameplayTagContainer::CreateFromArray(const TArray<FGameplayTag>& SourceTags)
{
    FGameplayTagContainer Result;
    for (const FGameplayTag& Tag : SourceTags)
    {
        Result.AddTag(Tag);
    }
    return Result;
}

bool FGameplayTagContainer::HasTag(const FGameplayTag& TagToCheck) const
{
    if (!TagToCheck.IsValid())
    {
        return false;
    }
    for (const FGameplayTag& Tag : GameplayTags)
    {
        // The held tag is the one asked to match, so a held "A.B" answers a query for "A", while a
        // held "A" does not answer one for "A.B".
        if (Tag.MatchesTag(TagToCheck))
        {
            return true;
        }
    }
    return false;
}

bool FGameplayTagContainer::HasTagExact(const FGameplayTag& TagToCheck) const
{
    // The validity test matters because AddTagFast can store an empty tag, which Contains would
    // otherwise find.
    return TagToCheck.IsValid() && GameplayTags.Contains(TagToCheck);
}

bool FGameplayTagContainer::HasAny(const FGameplayTagContainer& ContainerToCheck) const
{
    for (const FGameplayTag& Tag : ContainerToCheck.GameplayTags)
    {
        if (HasTag(Tag))
        {
            return true;
        }
    }
    return false;
}

bool FGameplayTagContainer::HasAnyExact(const FGameplayTagContainer& ContainerToCheck) const
{
    for (const FGameplayTag& Tag : ContainerToCheck.GameplayTags)
    {
        if (HasTagExact(Tag))
        {
            return true;
        }
    }
    return false;
}

bool FGameplayTagContainer::HasAll(const FGameplayTagContainer& ContainerToCheck) const
{
    for (const FGameplayTag& Tag : ContainerToCheck.GameplayTags)
    {
        // One held tag may satisfy several required ones: {A.B} has all of {A, A.B}.
        if (!HasTag(Tag))
        {
            return false;
        }
    }
    return true;
}

bool FGameplayTagContainer::HasAllExact(const FGameplayTagContainer& ContainerToCheck) const
{
    for (const FGameplayTag& Tag : ContainerToCheck.GameplayTags)
    {
        if (!HasTagExact(Tag))
        {
            return false;
        }
    }
    return true;
}

FGameplayTag FGameplayTagContainer::GetByIndex(int32 Index) const
{
    // Last() on an empty container asks for index -1, which ends up here as the empty tag.
    return GameplayTags.IsValidIndex(Index) ? GameplayTags[Index] : FGameplayTag();
}

void FGameplayTagContainer::AddTag(const FGameplayTag& TagToAdd)
{
    if (TagToAdd.IsValid())
    {
        GameplayTags.AddUnique(TagToAdd);
    }
}

bool FGameplayTagContainer::RemoveTag(const FGameplayTag& TagToRemove)
{
    return GameplayTags.Remove(TagToRemove) > 0;
}

void FGameplayTagContainer::RemoveTags(const FGameplayTagContainer& TagsToRemove)
{
    for (const FGameplayTag& Tag : TagsToRemove.GameplayTags)
    {
        RemoveTag(Tag);
    }
}

void FGameplayTagContainer::AppendTags(const FGameplayTagContainer& Other)
{
    for (const FGameplayTag& Tag : Other.GameplayTags)
    {
        AddTag(Tag);
    }
}

FGameplayTagContainer FGameplayTagContainer::Filter(const FGameplayTagContainer& OtherContainer) const
{
    FGameplayTagContainer Result;
    for (const FGameplayTag& Tag : GameplayTags)
    {
        if (Tag.MatchesAny(OtherContainer))
        {
            // Tag comes from this container and is visited once, so the unchecked add brings in no
            // duplicate or invalid tag that was not already held.
            Result.AddTagFast(Tag);
        }
    }
    return Result;
}

FGameplayTagContainer FGameplayTagContainer::FilterExact(const FGameplayTagContainer& OtherContainer) const
{
    FGameplayTagContainer Result;
    for (const FGameplayTag& Tag : GameplayTags)
    {
        if (OtherContainer.HasTagExact(Tag))
        {
            Result.AddTagFast(Tag);
        }
    }
    return Result;
}

FGameplayTagContainer FGameplayTagContainer::GetGameplayTagParents() const
{
    FGameplayTagContainer Result = *this;
    const UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
    for (const FGameplayTag& Tag : GameplayTags)
    {
        // The loop reads this container while the parents go into the copy, so the array being
        // iterated never grows. {A.B.C, A.D} becomes A.B.C, A.D, A.B, A: the second "A" is dropped
        // by ExtractParentTags.
        Manager.ExtractParentTags(Tag, Result.GameplayTags);
    }
    return Result;
}

FString FGameplayTagContainer::ToStringSimple(bool bQuoted) const
{
    FString Result;
    for (int32 Index = 0; Index < GameplayTags.Num(); ++Index)
    {
        if (Index > 0)
        {
            Result += ", ";
        }
        Result += bQuoted ? "\"" + GameplayTags[Index].ToString() + "\"" : GameplayTags[Index].ToString();
    }
    return Result;
}

bool FGameplayTagContainer::operator==(const FGameplayTagContainer& Other) const
{
    // Both directions are needed because AddTagFast can leave duplicates: {A, B} has all of {A, A}
    // and the counts agree, but {A, A} lacks B.
    return Num() == Other.Num() && HasAllExact(Other) && Other.HasAllExact(*this);
}

void FGameplayTagContainer::BindReflection(TStructBinder<FGameplayTagContainer>& Binder)
{
    VM_STRUCT_PROPERTY(Binder, GameplayTags, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
}

IMPLEMENT_STRUCT(FGameplayTagContainer, "/Script/GameplayTags")
