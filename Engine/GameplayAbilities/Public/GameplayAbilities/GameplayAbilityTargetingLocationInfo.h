#pragma once

#include "Core/Name.h"
#include "CoreUObject/WeakObjectPtr.h"

class AActor;

/** How a targeting location is given. */
enum class EGameplayAbilityTargetingLocationType : uint8
{
    /** A location given directly. */
    LiteralTransform,
    /** The location of an actor. */
    ActorTransform,
    /** The location of a socket of an actor's mesh. */
    SocketTransform,
};

/** Where targeting started from. The runtime stores it for the game; nothing computes locations from it. */
struct FGameplayAbilityTargetingLocationInfo
{
    EGameplayAbilityTargetingLocationType LocationType = EGameplayAbilityTargetingLocationType::LiteralTransform;
    TWeakObjectPtr<AActor> SourceActor;
    FName SourceSocketName;
};
