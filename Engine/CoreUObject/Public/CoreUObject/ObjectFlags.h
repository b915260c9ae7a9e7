#pragma once

#include "Core/CoreTypes.h"

#include <type_traits>

/** Declares the bitwise operators of a flag enumeration. */
#define ENUM_CLASS_FLAGS(Enum)                                                                                         \
    constexpr Enum operator|(Enum A, Enum B)                                                                           \
    {                                                                                                                  \
        return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(A) |                                        \
                                 static_cast<std::underlying_type_t<Enum>>(B));                                        \
    }                                                                                                                  \
    constexpr Enum operator&(Enum A, Enum B)                                                                           \
    {                                                                                                                  \
        return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(A) &                                        \
                                 static_cast<std::underlying_type_t<Enum>>(B));                                        \
    }                                                                                                                  \
    constexpr Enum operator~(Enum A)                                                                                   \
    {                                                                                                                  \
        return static_cast<Enum>(~static_cast<std::underlying_type_t<Enum>>(A));                                       \
    }                                                                                                                  \
    constexpr Enum& operator|=(Enum& A, Enum B)                                                                        \
    {                                                                                                                  \
        return A = A | B;                                                                                              \
    }                                                                                                                  \
    constexpr Enum& operator&=(Enum& A, Enum B)                                                                        \
    {                                                                                                                  \
        return A = A & B;                                                                                              \
    }                                                                                                                  \
    constexpr bool EnumHasAnyFlags(Enum Flags, Enum Contains)                                                          \
    {                                                                                                                  \
        return static_cast<std::underlying_type_t<Enum>>(Flags & Contains) != 0;                                       \
    }                                                                                                                  \
    constexpr bool EnumHasAllFlags(Enum Flags, Enum Contains)                                                          \
    {                                                                                                                  \
        return (Flags & Contains) == Contains;                                                                         \
    }

/** Per-object state bits. */
enum EObjectFlags : uint32
{
    RF_NoFlags = 0,
    RF_Public = 1u << 0,
    RF_Transient = 1u << 1,
    RF_ClassDefaultObject = 1u << 2,
    RF_DefaultSubObject = 1u << 3,
    RF_ArchetypeObject = 1u << 4,
    /** Kept alive by the garbage collector whatever references it. */
    RF_RootSet = 1u << 5,
    /** Destroyed: weak pointers and IsValid no longer see it; memory goes at the next collection. */
    RF_PendingKill = 1u << 6,
    RF_BeginDestroyed = 1u << 7,
};

constexpr EObjectFlags operator|(EObjectFlags A, EObjectFlags B)
{
    return static_cast<EObjectFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}

/** Class-level bits. */
enum class EClassFlags : uint32
{
    None = 0,
    Abstract = 1u << 0,
    Native = 1u << 1,
    Interface = 1u << 2,
    /** A class defined by content (a script class); its overrides replace native events and script events. */
    CompiledFromBlueprint = 1u << 3,
    Config = 1u << 4,
    Transient = 1u << 5,
    DefaultConfig = 1u << 6,
};
ENUM_CLASS_FLAGS(EClassFlags)

/** Property bits; the reflection words of declarations map onto these. */
enum class EPropertyFlags : uint64
{
    None = 0,
    Edit = 1ull << 0,
    EditConst = 1ull << 1,
    DisableEditOnInstance = 1ull << 2,
    DisableEditOnTemplate = 1ull << 3,
    BlueprintVisible = 1ull << 4,
    BlueprintReadOnly = 1ull << 5,
    BlueprintAssignable = 1ull << 6,
    Net = 1ull << 7,
    RepNotify = 1ull << 8,
    InstancedReference = 1ull << 9,
    Transient = 1ull << 10,
    Config = 1ull << 11,
    SaveGame = 1ull << 12,
    Protected = 1ull << 13,
    Private = 1ull << 14,
    Parm = 1ull << 15,
    OutParm = 1ull << 16,
    ReturnParm = 1ull << 17,
    /** Read from stored data that holds it, never written again. */
    Deprecated = 1ull << 18,

    // The words declarations use.
    EditAnywhere = Edit,
    EditDefaultsOnly = Edit | DisableEditOnInstance,
    EditInstanceOnly = Edit | DisableEditOnTemplate,
    VisibleAnywhere = Edit | EditConst,
    BlueprintReadWrite = BlueprintVisible,
    BlueprintReadOnlyAccess = BlueprintVisible | BlueprintReadOnly,
    Replicated = Net,
    ReplicatedUsing = Net | RepNotify,
    Instanced = InstancedReference,
};
ENUM_CLASS_FLAGS(EPropertyFlags)

/** Function bits. */
enum class EFunctionFlags : uint32
{
    None = 0,
    Final = 1u << 0,
    Native = 1u << 1,
    /** Raised by native code and implemented by content (script event) or with a native default (native event). */
    Event = 1u << 2,
    BlueprintEvent = 1u << 3,
    BlueprintCallable = 1u << 4,
    BlueprintPure = 1u << 5,
    Const = 1u << 6,
    Static = 1u << 7,
    /** A console command. */
    Exec = 1u << 8,
    Public = 1u << 9,
    Protected = 1u << 10,
    Private = 1u << 11,
    Delegate = 1u << 12,
    MulticastDelegate = 1u << 13,
    HasOutParms = 1u << 14,
    Virtual = 1u << 15,

    // The words declarations use.
    /** Implemented only in content; native code raises it. */
    ScriptEvent = Event | BlueprintEvent,
    /** Content may override; the native body is <Name>_Implementation. */
    NativeEvent = Event | BlueprintEvent | Native,
};
ENUM_CLASS_FLAGS(EFunctionFlags)

/** Package bits. */
enum class EPackageFlags : uint32
{
    None = 0,
    /** The package of a module's native code. */
    CompiledIn = 1u << 0,
    Transient = 1u << 1,
};
ENUM_CLASS_FLAGS(EPackageFlags)
