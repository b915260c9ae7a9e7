#pragma once

#include "GameplayAbilities/GameplayAbilityTargetData.h"
#include "GameplayAbilities/GameplayAbilityTargetingLocationInfo.h"

/** A list of target actors. An empty reference (a null actor, or a destroyed one) is skipped when applying. */
struct FGameplayAbilityTargetData_ActorArray : public FGameplayAbilityTargetData
{
    /** Where the targeting started; left at its default unless the targeting sets it. */
    FGameplayAbilityTargetingLocationInfo SourceLocation;
    TArray<TWeakObjectPtr<AActor>> TargetActorArray;

    TArray<TWeakObjectPtr<AActor>> GetActors() const override { return TargetActorArray; }
};
