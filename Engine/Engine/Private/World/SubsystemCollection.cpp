/*
 * Creates one subsystem per concrete class under a base type, hands them out by class and shuts
 * them down in reverse order. Initialize fills the list, lookups and garbage collection read it,
 * and Deinitialize empties it and clears the owner, after which Initialize can run again.
 */
#include "Engine/World/SubsystemCollection.h"

#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/World/Subsystem.h"

FSubsystemCollectionBase::FSubsystemCollectionBase(UClass* InBaseType)
    : BaseType(InBaseType)
{
}

void FSubsystemCollectionBase::Initialize(UObject* InOuter)
{
    checkf(InOuter != nullptr, "subsystems need an owner; pass the object they serve (the world)");
    if (Outer)
    {
        return;
    }
    Outer = InOuter;
    for (UObject* Object : GetObjectsOfClass(UClass::StaticClass()))
    {
        UClass* Class = static_cast<UClass*>(Object);
        if (!Class->IsChildOf(BaseType) || Class->HasAnyClassFlags(EClassFlags::Abstract) ||
            !Class->GetClassConstructor())
        {
            continue;
        }
        // The class default object answers, so a refused class never gets an instance.
        const USubsystem* Default = Class->GetDefaultObject<USubsystem>();
        if (!Default->ShouldCreateSubsystem(Outer))
        {
            continue;
        }
        USubsystem* Subsystem = NewObject<USubsystem>(Outer, Class);
        // Listed before its Initialize runs, so lookups made from there already find it and those
        // created earlier.
        Subsystems.Add(Subsystem);
        Subsystem->Initialize(*this);
    }
}

void FSubsystemCollectionBase::Deinitialize()
{
    const TArray<USubsystem*> Snapshot = Subsystems;
    for (int32 Index = Snapshot.Num() - 1; Index >= 0; --Index)
    {
        if (IsValid(Snapshot[Index]))
        {
            Snapshot[Index]->Deinitialize();
        }
    }
    // Marking waits until every Deinitialize has run, so a subsystem shutting down can still look
    // up the others.
    for (USubsystem* Subsystem : Snapshot)
    {
        if (Subsystem)
        {
            Subsystem->MarkPendingKill();
        }
    }
    Subsystems.Empty();
    Outer = nullptr;
}

USubsystem* FSubsystemCollectionBase::GetSubsystemInternal(const UClass* SubsystemClass) const
{
    if (!SubsystemClass)
    {
        return nullptr;
    }
    for (USubsystem* Subsystem : Subsystems)
    {
        if (IsValid(Subsystem) && Subsystem->GetClass() == SubsystemClass)
        {
            return Subsystem;
        }
    }
    // No exact match: the first created subsystem derived from the class answers.
    for (USubsystem* Subsystem : Subsystems)
    {
        if (IsValid(Subsystem) && Subsystem->IsA(SubsystemClass))
        {
            return Subsystem;
        }
    }
    return nullptr;
}

void FSubsystemCollectionBase::AddReferencedObjects(FReferenceCollector& Collector)
{
    for (USubsystem*& Subsystem : Subsystems)
    {
        Collector.AddReferencedObject(Subsystem);
    }
}
