#pragma once

#include "Core/Array.h"

class FReferenceCollector;
class UClass;
class UObject;
class USubsystem;

/**
 * The subsystems of one owner (a world): one of each concrete subclass of the base type, made by Initialize in
 * class registration order and torn down by Deinitialize in reverse order. The owner keeps them alive by calling
 * AddReferencedObjects from its own.
 */
class FSubsystemCollectionBase
{
public:
    /** BaseType: the subsystem family this collection makes (UWorldSubsystem for a world). */
    explicit FSubsystemCollectionBase(UClass* InBaseType);
    FSubsystemCollectionBase(const FSubsystemCollectionBase&) = delete;
    FSubsystemCollectionBase& operator=(const FSubsystemCollectionBase&) = delete;

    /** Makes the subsystems with Outer as their outer and initialises each; a second call does nothing. */
    void Initialize(UObject* InOuter);
    /** Deinitialises the subsystems (newest first), marks them destroyed and forgets them. */
    void Deinitialize();
    bool IsInitialized() const { return Outer != nullptr; }

    /** The subsystem of exactly SubsystemClass, else the first one of a subclass, else null. */
    USubsystem* GetSubsystemInternal(const UClass* SubsystemClass) const;
    template <typename T>
    T* GetSubsystem() const
    {
        return static_cast<T*>(GetSubsystemInternal(T::StaticClass()));
    }
    /** The live subsystems in the order they were made. */
    const TArray<USubsystem*>& GetSubsystems() const { return Subsystems; }

    void AddReferencedObjects(FReferenceCollector& Collector);

private:
    UClass* BaseType = nullptr;
    UObject* Outer = nullptr;
    TArray<USubsystem*> Subsystems;
};
