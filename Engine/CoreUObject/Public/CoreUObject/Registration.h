#pragma once

#include "CoreUObject/ClassBinder.h"
#include "CoreUObject/Enum.h"
#include "CoreUObject/ObjectInitializer.h"
#include "CoreUObject/Package.h"
#include "CoreUObject/StructBinder.h"

#include <initializer_list>
#include <type_traits>
#include <utility>

/**
 * Registration of reflected types, written once in each type's source file:
 *   IMPLEMENT_CLASS(AMyCharacter, "/Script/MyGame")
 * The class getter builds the class record on first use (super class, size, constructor, then the members
 * listed by BindReflection); a deferred registration made at static initialisation makes sure every record exists
 * once the engine has processed them at start-up (ProcessNewlyLoadedUObjects).
 */
namespace ReflectionPrivate
{
/**
 * Records a registration to run at engine start, for the types of one package; the engine makes that package
 * before it runs the registration. Declare it at namespace scope: the engine keeps its address.
 */
class FDeferredRegistration
{
public:
    FDeferredRegistration(void (*InRegister)(), const char* InPackageName);

    /** The package the registered types belong to ("/Script/<Module>"). */
    const char* GetPackageName() const { return PackageName; }
    void Register() const { RegisterFunction(); }

private:
    void (*RegisterFunction)();
    const char* PackageName;
};

void BeginTypeRegistration();
void EndTypeRegistration();

UClass* CreateNativeClass(const char* PackageName, const char* CppName, UClass* Super, EClassFlags Flags, int32 Size,
                          int32 Alignment, UClass::FClassConstructor Constructor);
UScriptStruct* CreateNativeStruct(const char* PackageName, const char* CppName, int32 Size, int32 Alignment,
                                  const FStructOps& Ops);
UEnum* CreateNativeEnum(const char* PackageName, const char* CppName,
                        std::initializer_list<std::pair<const char*, int64>> Enumerators);

template <typename T>
UObject* ConstructObjectOf()
{
    if constexpr (std::is_constructible_v<T, const FObjectInitializer&>)
    {
        return new T(FObjectInitializer::Get());
    }
    else
    {
        return new T();
    }
}

template <typename T>
constexpr bool THasOwnBindReflection = requires
{
    static_cast<void (*)(TClassBinder<T>&)>(&T::BindReflection);
};

template <typename T>
constexpr bool THasOwnStructBindReflection = requires
{
    static_cast<void (*)(TStructBinder<T>&)>(&T::BindReflection);
};

template <typename T>
void ConstructNativeClass(UClass*& OutClass, const char* PackageName, const char* CppName, EClassFlags Flags)
{
    BeginTypeRegistration();
    UClass* Super = nullptr;
    if constexpr (requires { typename T::Super; })
    {
        Super = T::Super::StaticClass();
    }
    UClass::FClassConstructor Constructor = nullptr;
    if constexpr (!std::is_abstract_v<T>)
    {
        Constructor = &ConstructObjectOf<T>;
    }
    else
    {
        Flags |= EClassFlags::Abstract;
    }
    OutClass = CreateNativeClass(PackageName, CppName, Super, Flags, static_cast<int32>(sizeof(T)),
                                 static_cast<int32>(alignof(T)), Constructor);
    // &T::AddReferencedObjects names UObject's own function unless T or a base between overrides it.
    constexpr bool bKeepsUObjectsCall = requires
    {
        requires std::is_same_v<decltype(&T::AddReferencedObjects), void (UObject::*)(FReferenceCollector&)>;
    };
    OutClass->SetMayAddReferencedObjects(!bKeepsUObjectsCall);
    if constexpr (THasOwnBindReflection<T>)
    {
        TClassBinder<T> Binder(OutClass);
        T::BindReflection(Binder);
    }
    EndTypeRegistration();
}

template <typename T>
FStructOps MakeStructOps()
{
    FStructOps Ops;
    Ops.Construct = [](void* Dest) { new (Dest) T(); };
    Ops.Destruct = [](void* Value) { static_cast<T*>(Value)->~T(); };
    Ops.Copy = [](void* Dest, const void* Source) { *static_cast<T*>(Dest) = *static_cast<const T*>(Source); };
    if constexpr (requires(const T& A) { A == A; })
    {
        Ops.Equals = [](const void* A, const void* B)
        { return *static_cast<const T*>(A) == *static_cast<const T*>(B); };
    }
    if constexpr (requires(const T& A) { GetTypeHash(A); })
    {
        Ops.Hash = [](const void* Value) -> uint32 { return GetTypeHash(*static_cast<const T*>(Value)); };
    }
    return Ops;
}

template <typename T>
void ConstructNativeStruct(UScriptStruct*& OutStruct, const char* PackageName, const char* CppName)
{
    BeginTypeRegistration();
    OutStruct = CreateNativeStruct(PackageName, CppName, static_cast<int32>(sizeof(T)), static_cast<int32>(alignof(T)),
                                   MakeStructOps<T>());
    if constexpr (THasOwnStructBindReflection<T>)
    {
        TStructBinder<T> Binder(OutStruct);
        T::BindReflection(Binder);
    }
    EndTypeRegistration();
}
} // namespace ReflectionPrivate

#define VM_IMPLEMENT_CLASS_BODY(TClass, PackageName, Flags)                                                            \
    UClass* TClass::StaticClass()                                                                                      \
    {                                                                                                                  \
        static UClass* Instance = nullptr;                                                                             \
        if (!Instance)                                                                                                 \
        {                                                                                                              \
            ::ReflectionPrivate::ConstructNativeClass<TClass>(Instance, PackageName, #TClass, Flags);                  \
        }                                                                                                              \
        return Instance;                                                                                               \
    }                                                                                                                  \
    namespace                                                                                                          \
    {                                                                                                                  \
    const ::ReflectionPrivate::FDeferredRegistration GDeferredRegistration_##TClass(                                   \
        +[] { TClass::StaticClass(); }, PackageName);                                                                  \
    }

/** Registers a native class in its package ("/Script/<Module>"). */
#define IMPLEMENT_CLASS(TClass, PackageName) VM_IMPLEMENT_CLASS_BODY(TClass, PackageName, EClassFlags::Native)

/** Registers a native class with extra class flags (EClassFlags::Abstract, EClassFlags::Config...). */
#define IMPLEMENT_CLASS_WITH_FLAGS(TClass, PackageName, ExtraFlags)                                                    \
    VM_IMPLEMENT_CLASS_BODY(TClass, PackageName, EClassFlags::Native | (ExtraFlags))

/** Registers the U-side of an interface. */
#define IMPLEMENT_INTERFACE(TClass, PackageName)                                                                       \
    VM_IMPLEMENT_CLASS_BODY(TClass, PackageName, EClassFlags::Native | EClassFlags::Interface | EClassFlags::Abstract)

/**
 * Registers a content class: a script subclass whose overrides (TClassBinder::Override) replace native events
 * and implement script events. Tests use these wherever the game expects content.
 */
#define IMPLEMENT_CONTENT_CLASS(TClass, PackageName)                                                                   \
    VM_IMPLEMENT_CLASS_BODY(TClass, PackageName, EClassFlags::CompiledFromBlueprint)

/** Registers a reflected structure in its package. */
#define IMPLEMENT_STRUCT(TStruct, PackageName)                                                                         \
    UScriptStruct* TStruct::StaticStruct()                                                                             \
    {                                                                                                                  \
        static UScriptStruct* Instance = nullptr;                                                                      \
        if (!Instance)                                                                                                 \
        {                                                                                                              \
            ::ReflectionPrivate::ConstructNativeStruct<TStruct>(Instance, PackageName, #TStruct);                      \
        }                                                                                                              \
        return Instance;                                                                                               \
    }                                                                                                                  \
    namespace                                                                                                          \
    {                                                                                                                  \
    const ::ReflectionPrivate::FDeferredRegistration GDeferredRegistration_##TStruct(                                  \
        +[] { TStruct::StaticStruct(); }, PackageName);                                                                \
    }

/**
 * Registers a reflected enumeration under its full name, with its enumerators:
 *   IMPLEMENT_ENUM(EMyMood, "/Script/MyGame", {"Calm", 0}, {"Angry", 1})
 */
#define IMPLEMENT_ENUM(TEnum, PackageName, ...)                                                                        \
    UEnum* StaticEnum_##TEnum()                                                                                        \
    {                                                                                                                  \
        static UEnum* Instance = ::ReflectionPrivate::CreateNativeEnum(PackageName, #TEnum, {__VA_ARGS__});            \
        return Instance;                                                                                               \
    }                                                                                                                  \
    namespace                                                                                                          \
    {                                                                                                                  \
    const ::ReflectionPrivate::FDeferredRegistration GDeferredRegistration_##TEnum(                                    \
        +[] { StaticEnum_##TEnum(); }, PackageName);                                                                   \
    }

/** Processes every deferred registration made so far; the engine calls it at start-up. */
void ProcessNewlyLoadedUObjects();
