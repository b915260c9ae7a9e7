#pragma once

#include "Core/Array.h"
#include "CoreUObject/Registration.h"
#include "GameplayAbilities/GameplayAbilitySpec.h"

/**
 * The abilities granted to one ability system component, in grant order. Reflected, so the specs' abilities,
 * source objects and instances stay alive while granted.
 */
struct FGameplayAbilitySpecContainer
{
    DECLARE_STRUCT(FGameplayAbilitySpecContainer)

public:
    TArray<FGameplayAbilitySpec> Items;

    static void BindReflection(TStructBinder<FGameplayAbilitySpecContainer>& B);
};
