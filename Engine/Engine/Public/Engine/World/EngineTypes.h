#pragma once

#include "Core/Name.h"
#include "CoreUObject/EnumReflection.h"

/** The network role of an actor on this machine (local role) or on the other end (remote role). */
enum ENetRole : uint8
{
    ROLE_None,
    ROLE_SimulatedProxy,
    ROLE_AutonomousProxy,
    /** The machine that owns the actor's state: the server, or the only machine of a standalone game. */
    ROLE_Authority,
    ROLE_MAX,
};
DECLARE_ENUM(ENetRole)

/** Why an actor (or component) leaves play. */
namespace EEndPlayReason
{
enum Type : uint8
{
    /** Destroy was called on the actor. */
    Destroyed,
    LevelTransition,
    EndPlayInEditor,
    RemovedFromWorld,
    /** The game is shutting down and its world goes with it. */
    Quit,
};
}

/** How a spawn treats collision at the spawn point. The runtime has no collision, so every spawn happens. */
enum class ESpawnActorCollisionHandlingMethod : uint8
{
    Undefined,
    AlwaysSpawn,
    AdjustIfPossibleButAlwaysSpawn,
    AdjustIfPossibleButDontSpawnIfColliding,
    DontSpawnIfColliding,
};

/** What happens to one part of a component's transform when it is attached. */
enum class EAttachmentRule : uint8
{
    /** The relative value stays; the world value follows the new parent. */
    KeepRelative,
    /** The world value stays; the relative value is recomputed against the new parent. */
    KeepWorld,
    /** The component snaps onto the parent: the relative value becomes identity. */
    SnapToTarget,
};

/** The rules for location, rotation and scale when attaching a component. */
struct FAttachmentTransformRules
{
    EAttachmentRule LocationRule = EAttachmentRule::KeepRelative;
    EAttachmentRule RotationRule = EAttachmentRule::KeepRelative;
    EAttachmentRule ScaleRule = EAttachmentRule::KeepRelative;
    bool bWeldSimulatedBodies = false;

    constexpr FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
        : LocationRule(InRule)
        , RotationRule(InRule)
        , ScaleRule(InRule)
        , bWeldSimulatedBodies(bInWeldSimulatedBodies)
    {
    }
    constexpr FAttachmentTransformRules(EAttachmentRule InLocationRule, EAttachmentRule InRotationRule,
                                        EAttachmentRule InScaleRule, bool bInWeldSimulatedBodies)
        : LocationRule(InLocationRule)
        , RotationRule(InRotationRule)
        , ScaleRule(InScaleRule)
        , bWeldSimulatedBodies(bInWeldSimulatedBodies)
    {
    }

    static const FAttachmentTransformRules KeepRelativeTransform;
    static const FAttachmentTransformRules KeepWorldTransform;
    static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
    static const FAttachmentTransformRules SnapToTargetIncludingScale;
};

/** What happens to one part of a component's transform when it is detached. */
enum class EDetachmentRule : uint8
{
    KeepRelative,
    KeepWorld,
};

/** The rules for location, rotation and scale when detaching a component. */
struct FDetachmentTransformRules
{
    EDetachmentRule LocationRule = EDetachmentRule::KeepWorld;
    EDetachmentRule RotationRule = EDetachmentRule::KeepWorld;
    EDetachmentRule ScaleRule = EDetachmentRule::KeepWorld;

    constexpr FDetachmentTransformRules(EDetachmentRule InRule)
        : LocationRule(InRule)
        , RotationRule(InRule)
        , ScaleRule(InRule)
    {
    }

    static const FDetachmentTransformRules KeepRelativeTransform;
    static const FDetachmentTransformRules KeepWorldTransform;
};

/**
 * The collision channels: each primitive has one of them as its object type and a response to every one of them.
 * Object-type queries look for primitives whose object type is among the channels they list.
 */
enum ECollisionChannel : uint8
{
    ECC_WorldStatic,
    ECC_WorldDynamic,
    ECC_Pawn,
    ECC_Visibility,
    ECC_Camera,
    ECC_PhysicsBody,
    ECC_Vehicle,
    ECC_Destructible,
    ECC_MAX,
};
DECLARE_ENUM(ECollisionChannel)

/** How a primitive responds to one collision channel. */
enum ECollisionResponse : uint8
{
    ECR_Ignore,
    ECR_Overlap,
    ECR_Block,
    ECR_MAX,
};
DECLARE_ENUM(ECollisionResponse)
