/*
 * Registers the custom execution output struct with the reflection system.
 */
#include "GameplayAbilities/GameplayEffectCustomExecutionOutput.h"

IMPLEMENT_STRUCT(FGameplayEffectCustomExecutionOutput, "/Script/GameplayAbilities")
