/*
 * Registers three engine enums with reflection under /Script/Engine and defines the shared presets
 * for attaching and detaching. The presets are const statics built once from a rule or a set of
 * rules, so callers choose one by what must stay put when a parent changes.
 */
#include "Engine/World/EngineTypes.h"

#include "CoreUObject/Registration.h"

// Each pair ties a name, as text, to its enumerator. The lists are written by hand, so a new
// enumerator needs a pair here too.
IMPLEMENT_ENUM(ENetRole, "/Script/Engine", {"ROLE_None", ROLE_None}, {"ROLE_SimulatedProxy", ROLE_SimulatedProxy},
               {"ROLE_AutonomousProxy", ROLE_AutonomousProxy}, {"ROLE_Authority", ROLE_Authority},
               {"ROLE_MAX", ROLE_MAX})
IMPLEMENT_ENUM(ECollisionChannel, "/Script/Engine", {"ECC_WorldStatic", ECC_WorldStatic},
               {"ECC_WorldDynamic", ECC_WorldDynamic}, {"ECC_Pawn", ECC_Pawn}, {"ECC_Visibility", ECC_Visibility},
               {"ECC_Camera", ECC_Camera}, {"ECC_PhysicsBody", ECC_PhysicsBody}, {"ECC_Vehicle", ECC_Vehicle},
               {"ECC_Destructible", ECC_Destructible}, {"ECC_MAX", ECC_MAX})
IMPLEMENT_ENUM(ECollisionResponse, "/Script/Engine", {"ECR_Ignore", ECR_Ignore}, {"ECR_Overlap", ECR_Overlap},
               {"ECR_Block", ECR_Block}, {"ECR_MAX", ECR_MAX})

const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
// The four-argument form sets the rules one by one: the first two snap, while the third, for
// scale, keeps the world value.
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(EAttachmentRule::SnapToTarget,
                                                                                         EAttachmentRule::SnapToTarget,
                                                                                         EAttachmentRule::KeepWorld,
                                                                                         false);
// One rule covers everything here, so scale snaps as well.
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget,
                                                                                      false);

const FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative);
const FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld);
