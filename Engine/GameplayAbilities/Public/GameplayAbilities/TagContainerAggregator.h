#pragma once

#include "GameplayTags/GameplayTagContainer.h"

/**
 * The tags an effect spec captured from one side (source or target): the actor's owned tags at capture time and
 * tags the spec itself carries. The aggregate of both is cached until either part is taken for writing.
 */
struct FTagContainerAggregator
{
    FTagContainerAggregator() = default;
    FTagContainerAggregator(const FTagContainerAggregator& Other);
    FTagContainerAggregator& operator=(const FTagContainerAggregator& Other);

    /** For writing: the cached aggregate is dropped. */
    FGameplayTagContainer& GetActorTags();
    const FGameplayTagContainer& GetActorTags() const { return CapturedActorTags; }
    FGameplayTagContainer& GetSpecTags();
    const FGameplayTagContainer& GetSpecTags() const { return CapturedSpecTags; }

    /** Actor tags and spec tags together; valid until the next write through GetActorTags or GetSpecTags. */
    const FGameplayTagContainer* GetAggregatedTags() const;

private:
    FGameplayTagContainer CapturedActorTags;
    FGameplayTagContainer CapturedSpecTags;
    mutable FGameplayTagContainer CachedAggregator;
    mutable bool bCacheIsValid = false;
};
