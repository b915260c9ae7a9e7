/*
 * Reads a class path from the configuration and resolves it to a class that can be instantiated in
 * place of BaseClass. A missing or blank setting yields BaseClass silently; an unusable one does
 * so with a message on stderr.
 */
#include "CoreUObject/ConfiguredClass.h"

#include "Core/Config.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/UObjectGlobals.h"

#include <cstdio>

namespace
{
/** Why Class cannot stand for BaseClass, or null when it can. */
const char* WhyNotUsable(const UClass* Class, const UClass* BaseClass)
{
    // Must come first, as the later tests dereference Class.
    if (!Class)
    {
        return "no class of that name is registered";
    }
    if (!Class->IsChildOf(BaseClass))
    {
        return "the class does not derive from the one this setting takes";
    }
    if (Class->HasAnyClassFlags(EClassFlags::Abstract) || !Class->GetClassConstructor())
    {
        return "the class is abstract";
    }
    return nullptr;
}
} // namespace

UClass* FindConfiguredClass(const FString& Section, const FString& Key, const FString& IniFile, UClass* BaseClass)
{
    FString ClassPath;
    if (!GConfig || !GConfig->GetString(Section, Key, ClassPath, IniFile))
    {
        return BaseClass;
    }
    ClassPath = ClassPath.TrimStartAndEnd();
    if (ClassPath.IsEmpty())
    {
        return BaseClass;
    }
    UClass* Class = FindObject<UClass>(ClassPath);
    if (const char* Why = WhyNotUsable(Class, BaseClass))
    {
        // BaseClass is dereferenced for the message, so callers must pass a real class.
        std::fprintf(stderr, "[%s] %s=%s: %s; using %s\n", *Section, *Key, *ClassPath, Why, *BaseClass->GetName());
        return BaseClass;
    }
    return Class;
}
