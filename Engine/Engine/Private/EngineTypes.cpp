/*
 * Registers the network role enum by name and value, and defines the shared attachment and
 * detachment rule constants that callers pass instead of building their own.
 */
#include "Engine/EngineTypes.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_ENUM(ENetRole, "/Script/Engine", {"ROLE_None", ROLE_None}, {"ROLE_SimulatedProxy", ROLE_SimulatedProxy},
               {"ROLE_AutonomousProxy", ROLE_AutonomousProxy}, {"ROLE_Authority", ROLE_Authority},
               {"ROLE_MAX", ROLE_MAX})

const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
// The rules are given one by one because scale, the third, keeps its world value while the first
// two snap to the target. The variant that includes scale passes a single rule instead.
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(
    EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget,
                                                                                      false);

const FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative);
const FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld);
