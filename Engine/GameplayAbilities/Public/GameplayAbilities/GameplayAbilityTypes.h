#pragma once

#include "Core/CoreTypes.h"
#include "CoreUObject/EnumReflection.h"

/** Where the ability's objects live while it is granted. */
namespace EGameplayAbilityInstancingPolicy
{
enum Type : uint8
{
    /** Runs on the class default object: no per-actor state, shared by every grant. */
    NonInstanced,
    /** One instance per grant, made when the ability is given and reused by every activation. */
    InstancedPerActor,
    /** A new instance per activation, destroyed when that activation ends. */
    InstancedPerExecution,
};
} // namespace EGameplayAbilityInstancingPolicy

/** Where an ability runs in a networked game; the runtime is standalone, so this only gates by role. */
namespace EGameplayAbilityNetExecutionPolicy
{
enum Type : uint8
{
    /** Runs on the local client at once and on the server. */
    LocalPredicted,
    /** Runs only where the avatar is locally controlled. */
    LocalOnly,
    /** Starts on the server, then runs on the local client. */
    ServerInitiated,
    /** Runs only on the authority. */
    ServerOnly,
};
} // namespace EGameplayAbilityNetExecutionPolicy

/** Whether an instance of the ability replicates; decides which instance list of the spec holds it. */
namespace EGameplayAbilityReplicationPolicy
{
enum Type : uint8
{
    ReplicateNo,
    ReplicateYes,
};
} // namespace EGameplayAbilityReplicationPolicy

/** How one activation came about; every activation of a standalone world is the authority's. */
namespace EGameplayAbilityActivationMode
{
enum Type : uint8
{
    Authority,
    NonAuthority,
    Predicting,
    Confirmed,
    Rejected,
};
} // namespace EGameplayAbilityActivationMode

UEnum* StaticEnum_EGameplayAbilityInstancingPolicy();
UEnum* StaticEnum_EGameplayAbilityNetExecutionPolicy();
UEnum* StaticEnum_EGameplayAbilityReplicationPolicy();
UEnum* StaticEnum_EGameplayAbilityActivationMode();

template <>
struct TEnumReflection<EGameplayAbilityInstancingPolicy::Type>
{
    static constexpr UEnum* (*Getter)() = &StaticEnum_EGameplayAbilityInstancingPolicy;
};
template <>
struct TEnumReflection<EGameplayAbilityNetExecutionPolicy::Type>
{
    static constexpr UEnum* (*Getter)() = &StaticEnum_EGameplayAbilityNetExecutionPolicy;
};
template <>
struct TEnumReflection<EGameplayAbilityReplicationPolicy::Type>
{
    static constexpr UEnum* (*Getter)() = &StaticEnum_EGameplayAbilityReplicationPolicy;
};
template <>
struct TEnumReflection<EGameplayAbilityActivationMode::Type>
{
    static constexpr UEnum* (*Getter)() = &StaticEnum_EGameplayAbilityActivationMode;
};
