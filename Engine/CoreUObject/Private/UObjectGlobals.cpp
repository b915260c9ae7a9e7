/*
 * Creates, finds, loads and lists objects. Construction settles the outer and a name unused within
 * it, then runs the class's constructor. Lookups use the same index of outer and name, and a path
 * is resolved as a chain of them. Loading tries the objects in memory first and then the loader
 * set through SetObjectLoader; with none set, it finds only what is already in memory.
 */
#include "CoreUObject/UObjectGlobals.h"

#include "CoreUObject/UObjectArray.h"
#include "ObjectNameIndex.h"

namespace
{
FName MakeUniqueObjectName(UObject* Outer, UClass* Class)
{
    // Suffixes are counted per class name across all outers, so a search resumes after the last
    // number tried; names already taken in the outer are stepped over.
    static TMap<FName, int32> NextSuffix;
    int32& Suffix = NextSuffix.FindOrAdd(Class->GetFName());
    const FString Base = Class->GetName();
    while (true)
    {
        const FName Candidate(Base, ++Suffix);
        if (FObjectNameIndex::Get().Find(Outer, Candidate).empty())
        {
            return Candidate;
        }
    }
}
} // namespace

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
    checkf(Class != nullptr, "%s", "NewObject needs a class");
    checkf(Class->GetClassConstructor() != nullptr,
           "class %s is abstract in C++ and has no instances; construct a "
           "concrete subclass",
           *Class->GetName());
    const bool bMakingDefaultObject = (Flags & RF_ClassDefaultObject) != 0;
    // Default objects are exempt, so a class flagged abstract can still have one as long as it has
    // a constructor.
    checkf(bMakingDefaultObject || !Class->HasAnyClassFlags(EClassFlags::Abstract | EClassFlags::Interface),
           "class %s is abstract; construct one of its concrete subclasses", *Class->GetName());
    // The outer has to be settled first, because both the CanBeWithin check and the name lookup
    // depend on it.
    if (!Outer)
    {
        Outer = GetTransientPackage();
    }
    checkf(bMakingDefaultObject || Class->CanBeWithin(Outer),
           "an object of class %s exists only within a %s, but the outer given is %s; pass such an outer",
           *Class->GetName(), *Class->GetClassWithin()->GetName(), *Outer->GetPathName());
    if (Name.IsNone())
    {
        Name = MakeUniqueObjectName(Outer, Class);
    }
    else
    {
        checkf(FObjectNameIndex::Get().Find(Outer, Name).empty(),
               "an object named %s already exists in %s; pass NAME_None to get a unique name", *Name.ToString(),
               *Outer->GetPathName());
    }
    // The constructor takes no arguments, so the initializer with the class, outer, name and flags
    // is made before it runs; it stays in scope through PostInitProperties.
    FObjectInitializer Initializer(Class, Outer, Name, Flags);
    UObject* Object = Class->GetClassConstructor()();
    Object->PostInitProperties();
    return Object;
}

UObject* StaticFindObjectFast(const UClass* Class, const UObject* Outer, FName Name)
{
    for (UObject* Object : FObjectNameIndex::Get().Find(Outer, Name))
    {
        if (!Class || Object->IsA(Class))
        {
            return Object;
        }
    }
    return nullptr;
}

UObject* StaticFindObject(const UClass* Class, const FString& PathName)
{
    FString PackageName;
    FString ObjectName;
    // The path /Game/Map.Level:Door is resolved as the package /Game/Map, then Level in it, then
    // Door in Level. Class is tested on the last object alone, since the package and the parent
    // may be of other classes.
    if (!PathName.Split(".", &PackageName, &ObjectName))
    {
        return StaticFindObjectFast(Class, nullptr, FName(PathName));
    }
    UObject* Package = StaticFindObjectFast(nullptr, nullptr, FName(PackageName));
    if (!Package)
    {
        return nullptr;
    }
    FString Inner;
    FString Sub;
    if (ObjectName.Split(":", &Inner, &Sub))
    {
        UObject* Parent = StaticFindObjectFast(nullptr, Package, FName(Inner));
        return Parent ? StaticFindObjectFast(Class, Parent, FName(Sub)) : nullptr;
    }
    return StaticFindObjectFast(Class, Package, FName(ObjectName));
}

TArray<UObject*> GetObjectsOfClass(const UClass* Class, bool bIncludeTemplates)
{
    TArray<UObject*> Result;
    const FUObjectArray& Array = FUObjectArray::Get();
    for (int32 Index = 0; Index < Array.Num(); ++Index)
    {
        UObject* Object = Array.GetObject(Index);
        if (Object && !Object->IsPendingKill() && Object->IsA(Class) && (bIncludeTemplates || !Object->IsTemplate()))
        {
            Result.Add(Object);
        }
    }
    return Result;
}

namespace
{
FObjectLoaderFunction& RegisteredObjectLoader()
{
    static FObjectLoaderFunction Loader = nullptr;
    return Loader;
}

UObject* OfClassOrNull(UObject* Object, const UClass* Class)
{
    return IsValid(Object) && (!Class || Object->IsA(Class)) ? Object : nullptr;
}
} // namespace

void SetObjectLoader(FObjectLoaderFunction Loader)
{
    RegisteredObjectLoader() = Loader;
}

UObject* StaticLoadObject(const UClass* Class, const FString& PathName)
{
    const FString Path = PathName.TrimStartAndEnd();
    if (Path.IsEmpty())
    {
        return nullptr;
    }
    // The search ignores the class and the result is filtered afterwards, so an object of another
    // class or an invalid one does not end the attempt: the loader is still asked.
    if (UObject* Found = OfClassOrNull(StaticFindObject(nullptr, Path), Class))
    {
        return Found;
    }
    FObjectLoaderFunction Loader = RegisteredObjectLoader();
    return Loader ? OfClassOrNull(Loader(Path), Class) : nullptr;
}

TArray<UObject*> GetObjectsWithOuter(const UObject* Outer)
{
    TArray<UObject*> Result;
    // Null gives an empty list, not the objects that have no outer.
    if (!Outer)
    {
        return Result;
    }
    for (UObject* Inner = Outer->FirstInner; Inner; Inner = Inner->NextInner)
    {
        if (!Inner->IsPendingKill())
        {
            Result.Add(Inner);
        }
    }
    // Sorting by slot index makes the result independent of the order in which the inner objects
    // are linked. Slots are reused, so this is not necessarily creation order.
    Result.Sort([](const UObject* A, const UObject* B) { return A->GetUniqueID() < B->GetUniqueID(); });
    return Result;
}
