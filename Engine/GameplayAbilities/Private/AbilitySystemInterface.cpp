/*
 * Registers the ability system interface with the reflection system under the GameplayAbilities
 * package.
 */
#include "GameplayAbilities/AbilitySystemInterface.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_INTERFACE(UAbilitySystemInterface, "/Script/GameplayAbilities")
