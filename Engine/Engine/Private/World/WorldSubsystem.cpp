/*
 * Registers the world subsystem base class; its constructor only forwards to Super.
 */
#include "Engine/World/WorldSubsystem.h"

#include "CoreUObject/Registration.h"

// Abstract: only subclasses are meant to be instantiated.
IMPLEMENT_CLASS_WITH_FLAGS(UWorldSubsystem, "/Script/Engine", EClassFlags::Abstract)

UWorldSubsystem::UWorldSubsystem(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
