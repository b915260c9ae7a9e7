/*
 * Gives subsystems permissive defaults: creation is allowed for whatever outer is passed, and both
 * lifecycle hooks do nothing until overridden.
 */
#include "Engine/World/Subsystem.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS_WITH_FLAGS(USubsystem, "/Script/Engine", EClassFlags::Abstract)

USubsystem::USubsystem(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool USubsystem::ShouldCreateSubsystem(UObject*) const
{
    return true;
}

void USubsystem::Initialize(FSubsystemCollectionBase&) {}

void USubsystem::Deinitialize() {}
