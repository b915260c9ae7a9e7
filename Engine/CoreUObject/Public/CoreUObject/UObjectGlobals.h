#pragma once

#include "CoreUObject/Class.h"
#include "CoreUObject/ObjectInitializer.h"
#include "CoreUObject/Package.h"

/**
 * Constructs an object of Class (a subclass of T) inside Outer. A none Name gets a unique "<Class>_<N>";
 * a null Outer puts the object in the transient package.
 */
UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);

template <typename T>
T* NewObject(UObject* Outer = nullptr, UClass* Class = nullptr, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
    UClass* ActualClass = Class ? Class : T::StaticClass();
    checkf(ActualClass->IsChildOf(T::StaticClass()), "NewObject<%s> given the unrelated class %s",
           *T::StaticClass()->GetName(), *ActualClass->GetName());
    return static_cast<T*>(StaticConstructObject(ActualClass, Outer, Name, Flags));
}

/** The object Name directly inside Outer (of Class or a subclass), or null. */
UObject* StaticFindObjectFast(const UClass* Class, const UObject* Outer, FName Name);
/** The object at a path such as "/Script/MyGame.MyCharacter", or null. */
UObject* StaticFindObject(const UClass* Class, const FString& PathName);

template <typename T>
T* FindObject(const UObject* Outer, FName Name)
{
    return static_cast<T*>(StaticFindObjectFast(T::StaticClass(), Outer, Name));
}

template <typename T>
T* FindObject(const FString& PathName)
{
    return static_cast<T*>(StaticFindObject(T::StaticClass(), PathName));
}

/** Loads an object that is not in memory yet from its path; null when it cannot. */
using FObjectLoaderFunction = UObject* (*)(const FString& PathName);
/**
 * Registers the loader StaticLoadObject asks for objects not in memory; the engine registers its content loader.
 * Only one loader is kept: a later registration replaces the earlier one.
 */
void SetObjectLoader(FObjectLoaderFunction Loader);
/**
 * The live object at PathName when it is of Class (or a subclass), else the object the registered loader loads
 * from that path when that one is; null otherwise. A null Class accepts any object.
 */
UObject* StaticLoadObject(const UClass* Class, const FString& PathName);
template <typename T>
T* LoadObject(const FString& PathName)
{
    return static_cast<T*>(StaticLoadObject(T::StaticClass(), PathName));
}

/** Every live object of Class or a subclass, in creation order of their slots. */
TArray<UObject*> GetObjectsOfClass(const UClass* Class, bool bIncludeTemplates = false);
/**
 * Every live object directly inside Outer (templates included), in the order GetObjectsOfClass gives; costs
 * Outer's own inners, not a walk over every object.
 */
TArray<UObject*> GetObjectsWithOuter(const UObject* Outer);
