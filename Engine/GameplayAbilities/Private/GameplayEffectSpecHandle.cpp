/*
 * Registers the effect spec handle struct with the reflection system.
 */
#include "GameplayAbilities/GameplayEffectSpecHandle.h"

IMPLEMENT_STRUCT(FGameplayEffectSpecHandle, "/Script/GameplayAbilities")
