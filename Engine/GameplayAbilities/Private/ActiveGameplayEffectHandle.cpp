/*
 * Numbers effect handles from one static counter, starting at 1, and makes marker handles for
 * executed effects without drawing a number from it.
 */
#include "GameplayAbilities/ActiveGameplayEffectHandle.h"

FActiveGameplayEffectHandle FActiveGameplayEffectHandle::GenerateNewHandle()
{
    static int32 LastHandle = 0;
    return FActiveGameplayEffectHandle(++LastHandle);
}

FActiveGameplayEffectHandle FActiveGameplayEffectHandle::MakeExecuted()
{
    FActiveGameplayEffectHandle Executed;
    Executed.bPassedFiltersAndWasExecuted = true;
    return Executed;
}

IMPLEMENT_STRUCT(FActiveGameplayEffectHandle, "/Script/GameplayAbilities")
