/*
 * Keeps actor tags and spec tags apart and merges them on demand, rebuilding the cached union only
 * after mutable access or assignment has marked it stale.
 */
#include "GameplayAbilities/TagContainerAggregator.h"

FTagContainerAggregator::FTagContainerAggregator(const FTagContainerAggregator& Other)
    : CapturedActorTags(Other.CapturedActorTags)
    , CapturedSpecTags(Other.CapturedSpecTags)
{
}

FTagContainerAggregator& FTagContainerAggregator::operator=(const FTagContainerAggregator& Other)
{
    CapturedActorTags = Other.CapturedActorTags;
    CapturedSpecTags = Other.CapturedSpecTags;
    bCacheIsValid = false;
    return *this;
}

FGameplayTagContainer& FTagContainerAggregator::GetActorTags()
{
    // Cleared before the caller writes, so fetch the reference again for edits made after a
    // GetAggregatedTags call.
    bCacheIsValid = false;
    return CapturedActorTags;
}

FGameplayTagContainer& FTagContainerAggregator::GetSpecTags()
{
    bCacheIsValid = false;
    return CapturedSpecTags;
}

const FGameplayTagContainer* FTagContainerAggregator::GetAggregatedTags() const
{
    if (!bCacheIsValid)
    {
        // Without the reset, tags since removed from either source would linger.
        CachedAggregator.Reset();
        CachedAggregator.AppendTags(CapturedActorTags);
        CachedAggregator.AppendTags(CapturedSpecTags);
        bCacheIsValid = true;
    }
    return &CachedAggregator;
}
