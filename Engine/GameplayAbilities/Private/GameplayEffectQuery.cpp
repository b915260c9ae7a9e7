/*
 * Filters active effects by granted tags and by source object; a condition that is not set is
 * skipped, and those that are set must all hold.
 */
#include "GameplayAbilities/GameplayEffectQuery.h"

#include "GameplayAbilities/ActiveGameplayEffect.h"

FGameplayEffectQuery FGameplayEffectQuery::MakeQuery_MatchAnyOwningTags(const FGameplayTagContainer& InTags)
{
    FGameplayEffectQuery Query;
    Query.OwningTagQuery = InTags;
    Query.bOwningTagQueryIsSet = true;
    return Query;
}

bool FGameplayEffectQuery::Matches(const FActiveGameplayEffect& Effect) const
{
    // The flag keeps the tag test on even when the query was made from an empty container.
    if (bOwningTagQueryIsSet || !OwningTagQuery.IsEmpty())
    {
        // An effect without a definition grants no tags, so it fails the tag test.
        if (!Effect.Spec.Def || !Effect.Spec.Def->GetGrantedTags().HasAny(OwningTagQuery))
        {
            return false;
        }
    }
    if (EffectSource && Effect.Spec.GetContext().GetSourceObject() != EffectSource)
    {
        return false;
    }
    return true;
}
