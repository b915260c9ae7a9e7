/*
 * Keeps a per-thread stack of initializers, linked through Previous, so that a constructor without
 * parameters can find the one meant for it.
 */
#include "CoreUObject/ObjectInitializer.h"

#include "Core/Fatal.h"

namespace
{
thread_local FObjectInitializer* GInnermostInitializer = nullptr;
}

FObjectInitializer::FObjectInitializer(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
    : Class(InClass)
    , Outer(InOuter)
    , Name(InName)
    , Flags(InFlags)
    , Previous(GInnermostInitializer)
{
    GInnermostInitializer = this;
}

FObjectInitializer::~FObjectInitializer()
{
    // Restores the enclosing initializer after a nested construction, so initializers must be
    // destroyed in reverse order on the thread that made them.
    GInnermostInitializer = Previous;
}

FObjectInitializer& FObjectInitializer::Get()
{
    checkf(GInnermostInitializer != nullptr, "%s",
           "an object was constructed outside NewObject; make objects with NewObject<T>() or CreateDefaultSubobject");
    return *GInnermostInitializer;
}

bool FObjectInitializer::IsConstructing()
{
    return GInnermostInitializer != nullptr;
}
