#pragma once

#include "GameplayTags/GameplayTagContainer.h"

class UObject;
struct FActiveGameplayEffect;

/**
 * Selects active effects. Every condition that is set must hold; a default query matches every effect.
 * OwningTagQuery is the match-any form of a tag query over the tags an effect grants (a held child tag counts);
 * it applies when it holds tags or was made by MakeQuery_MatchAnyOwningTags, so a query made from no tags
 * matches nothing.
 */
struct FGameplayEffectQuery
{
    FGameplayTagContainer OwningTagQuery;
    /** Matches effects whose context names this object as source object; null does not filter. */
    const UObject* EffectSource = nullptr;

    static FGameplayEffectQuery MakeQuery_MatchAnyOwningTags(const FGameplayTagContainer& InTags);

    bool Matches(const FActiveGameplayEffect& Effect) const;

private:
    bool bOwningTagQueryIsSet = false;
};
