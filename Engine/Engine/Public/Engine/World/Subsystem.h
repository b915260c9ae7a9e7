#pragma once

#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"

class FSubsystemCollectionBase;
template <typename T>
class TClassBinder;

/**
 * An object that the engine makes automatically, one per concrete subclass, with the object it serves (a world
 * for UWorldSubsystem) and tears down with it. The owner is the subsystem's outer. Abstract: derive from a typed
 * base such as UWorldSubsystem.
 */
class USubsystem : public UObject
{
    DECLARE_CLASS(USubsystem, UObject)

public:
    explicit USubsystem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Asked on the class default object before one is made for Outer; false makes none for that owner. */
    virtual bool ShouldCreateSubsystem(UObject* Outer) const;
    /** Called once, right after the subsystem is made; subsystems made later in the same pass are not there yet. */
    virtual void Initialize(FSubsystemCollectionBase& Collection);
    /** Called once when the owner tears its subsystems down, before they are destroyed. */
    virtual void Deinitialize();
};
