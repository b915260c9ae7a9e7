/*
 * Registers the ability enums for instancing, net execution, replication and activation mode with
 * reflection. Each entry pairs a fully qualified enumerator name with a number written by hand,
 * counting from zero within its enum. A change to an enumerator or its value has to be repeated
 * here, or the reflected names and numbers stop agreeing with the C++ enum.
 */
#include "GameplayAbilities/GameplayAbilityTypes.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_ENUM(EGameplayAbilityInstancingPolicy, "/Script/GameplayAbilities",
               {"EGameplayAbilityInstancingPolicy::NonInstanced", 0},
               {"EGameplayAbilityInstancingPolicy::InstancedPerActor", 1},
               {"EGameplayAbilityInstancingPolicy::InstancedPerExecution", 2})

IMPLEMENT_ENUM(EGameplayAbilityNetExecutionPolicy, "/Script/GameplayAbilities",
               {"EGameplayAbilityNetExecutionPolicy::LocalPredicted", 0},
               {"EGameplayAbilityNetExecutionPolicy::LocalOnly", 1},
               {"EGameplayAbilityNetExecutionPolicy::ServerInitiated", 2},
               {"EGameplayAbilityNetExecutionPolicy::ServerOnly", 3})

IMPLEMENT_ENUM(EGameplayAbilityReplicationPolicy, "/Script/GameplayAbilities",
               {"EGameplayAbilityReplicationPolicy::ReplicateNo", 0},
               {"EGameplayAbilityReplicationPolicy::ReplicateYes", 1})

IMPLEMENT_ENUM(EGameplayAbilityActivationMode, "/Script/GameplayAbilities",
               {"EGameplayAbilityActivationMode::Authority", 0}, {"EGameplayAbilityActivationMode::NonAuthority", 1},
               {"EGameplayAbilityActivationMode::Predicting", 2}, {"EGameplayAbilityActivationMode::Confirmed", 3},
               {"EGameplayAbilityActivationMode::Rejected", 4})
