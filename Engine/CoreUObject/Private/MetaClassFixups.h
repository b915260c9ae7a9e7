#pragma once

#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"

namespace ReflectionPrivate
{
/** Remembers that Object's class is MetaClass, to be set once that class record exists. */
void QueueMetaClass(UObject* Object, UClass* (*MetaClass)());

/**
 * Makes one of the reflection's own objects (a package, class, structure, function or enumeration). They exist
 * for the whole process, so they are rooted; their class is set when registration settles, because the class
 * records of the reflection's types may not exist yet while the first records are made.
 */
template <typename T>
T* NewReflectionObject(UObject* Outer, FName Name, UClass* (*MetaClass)())
{
    FObjectInitializer Initializer(nullptr, Outer, Name, RF_Public | RF_RootSet);
    T* Object = new T();
    QueueMetaClass(Object, MetaClass);
    return Object;
}
} // namespace ReflectionPrivate
