/*
 * Registers the modifier operations with reflection; the numbers must match the C++ enum.
 */
#include "GameplayAbilities/GameplayModOp.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_ENUM(EGameplayModOp, "/Script/GameplayAbilities", {"EGameplayModOp::Additive", 0},
               {"EGameplayModOp::Multiplicitive", 1}, {"EGameplayModOp::Division", 2}, {"EGameplayModOp::Override", 3})
