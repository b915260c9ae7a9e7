#pragma once

#include "Core/EnumAsByte.h"
#include "CoreUObject/BaseStructures.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/EnumReflection.h"
#include "CoreUObject/PropertyTypes.h"
#include "CoreUObject/ScriptInterface.h"
#include "CoreUObject/SubclassOf.h"
#include "CoreUObject/WeakObjectPtr.h"

#include <memory>
#include <type_traits>

namespace ReflectionPrivate
{
template <typename T>
struct TIsTArray : std::false_type
{
};
template <typename T>
struct TIsTArray<TArray<T>> : std::true_type
{
    using Element = T;
};

template <typename T>
struct TIsTMap : std::false_type
{
};
template <typename K, typename V>
struct TIsTMap<TMap<K, V>> : std::true_type
{
    using Key = K;
    using Value = V;
};

template <typename T>
struct TIsEnumAsByte : std::false_type
{
};
template <typename E>
struct TIsEnumAsByte<TEnumAsByte<E>> : std::true_type
{
    using Enum = E;
};

template <typename T>
struct TIsTSet : std::false_type
{
};
template <typename T>
struct TIsTSet<TSet<T>> : std::true_type
{
    using Element = T;
};

template <typename T>
struct TIsSubclassOf : std::false_type
{
};
template <typename T>
struct TIsSubclassOf<TSubclassOf<T>> : std::true_type
{
    using Element = T;
};

template <typename T>
struct TIsWeakObjectPtr : std::false_type
{
};
template <typename T>
struct TIsWeakObjectPtr<TWeakObjectPtr<T>> : std::true_type
{
    using Element = T;
};

template <typename T>
struct TIsScriptInterface : std::false_type
{
};
template <typename T>
struct TIsScriptInterface<TScriptInterface<T>> : std::true_type
{
    using Element = T;
};

template <typename T>
concept CReflectedStruct = requires
{
    T::StaticStruct();
};

template <typename T>
concept CBaseStructure = requires
{
    TBaseStructure<T>::Get();
};

template <typename T>
concept CDynamicDelegate = requires
{
    T::GetSignatureFunction();
};

template <typename T>
constexpr bool TAlwaysFalse = false;

/** Makes the property that describes a value of type T at Offset in its container. */
template <typename T>
std::unique_ptr<FProperty> MakeProperty(FName Name, int32 Offset, EPropertyFlags Flags)
{
    if constexpr (std::is_same_v<T, bool>)
    {
        return std::make_unique<FBoolProperty>(Name, Offset, Flags);
    }
    else if constexpr (std::is_same_v<T, uint8>)
    {
        return std::make_unique<FByteProperty>(Name, Offset, Flags);
    }
    else if constexpr (std::is_same_v<T, int32>)
    {
        return std::make_unique<FIntProperty>(Name, Offset, Flags);
    }
    else if constexpr (std::is_same_v<T, int64>)
    {
        return std::make_unique<FInt64Property>(Name, Offset, Flags);
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        return std::make_unique<FFloatProperty>(Name, Offset, Flags);
    }
    else if constexpr (std::is_same_v<T, double>)
    {
        return std::make_unique<FDoubleProperty>(Name, Offset, Flags);
    }
    else if constexpr (std::is_same_v<T, FName>)
    {
        return std::make_unique<FNameProperty>(Name, Offset, Flags);
    }
    else if constexpr (std::is_same_v<T, FString>)
    {
        return std::make_unique<FStrProperty>(Name, Offset, Flags);
    }
    else if constexpr (std::is_same_v<T, FText>)
    {
        return std::make_unique<FTextProperty>(Name, Offset, Flags);
    }
    else if constexpr (std::is_enum_v<T>)
    {
        static_assert(TIsReflectedEnum<T>, "the enumeration has no record: write DECLARE_ENUM(E) in its header, "
                                           "IMPLEMENT_ENUM in its source, and include the header here");
        return std::make_unique<FEnumProperty>(Name, Offset, static_cast<int32>(sizeof(T)), Flags,
                                               TEnumReflection<T>::Getter);
    }
    else if constexpr (TIsEnumAsByte<T>::value)
    {
        static_assert(sizeof(T) == 1);
        static_assert(TIsReflectedEnum<typename TIsEnumAsByte<T>::Enum>,
                      "the enumeration has no record: write DECLARE_ENUM(E) in its header, "
                      "IMPLEMENT_ENUM in its source, and include the header here");
        return std::make_unique<FEnumProperty>(Name, Offset, 1, Flags,
                                               TEnumReflection<typename TIsEnumAsByte<T>::Enum>::Getter);
    }
    else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<UObject, std::remove_pointer_t<T>>)
    {
        static_assert(sizeof(T) == sizeof(UObject*));
        return std::make_unique<FObjectProperty>(Name, Offset, Flags, &std::remove_pointer_t<T>::StaticClass);
    }
    else if constexpr (TIsSubclassOf<T>::value)
    {
        return std::make_unique<TClassProperty<T>>(Name, Offset, Flags, &TIsSubclassOf<T>::Element::StaticClass);
    }
    else if constexpr (TIsWeakObjectPtr<T>::value)
    {
        return std::make_unique<TWeakObjectProperty<T>>(Name, Offset, Flags,
                                                        &TIsWeakObjectPtr<T>::Element::StaticClass);
    }
    else if constexpr (TIsScriptInterface<T>::value)
    {
        return std::make_unique<TInterfaceProperty<T>>(Name, Offset, Flags,
                                                       &TIsScriptInterface<T>::Element::UClassType::StaticClass);
    }
    else if constexpr (TIsTArray<T>::value)
    {
        using Element = typename TIsTArray<T>::Element;
        return std::make_unique<TArrayProperty<Element>>(Name, Offset, static_cast<int32>(sizeof(T)), Flags,
                                                         MakeProperty<Element>(Name, 0, EPropertyFlags::None));
    }
    else if constexpr (TIsTMap<T>::value)
    {
        using Key = typename TIsTMap<T>::Key;
        using Value = typename TIsTMap<T>::Value;
        return std::make_unique<TMapProperty<Key, Value>>(Name, Offset, static_cast<int32>(sizeof(T)), Flags,
                                                          MakeProperty<Key>(FName("Key"), 0, EPropertyFlags::None),
                                                          MakeProperty<Value>(FName("Value"), 0, EPropertyFlags::None));
    }
    else if constexpr (TIsTSet<T>::value)
    {
        using Element = typename TIsTSet<T>::Element;
        return std::make_unique<TSetProperty<Element>>(Name, Offset, Flags,
                                                       MakeProperty<Element>(Name, 0, EPropertyFlags::None));
    }
    else if constexpr (CDynamicDelegate<T>)
    {
        return std::make_unique<TMulticastDelegateProperty<T>>(Name, Offset, Flags, &T::GetSignatureFunction);
    }
    else if constexpr (CBaseStructure<T>)
    {
        return std::make_unique<FStructProperty>(Name, Offset, static_cast<int32>(sizeof(T)), Flags,
                                                 &TBaseStructure<T>::Get);
    }
    else if constexpr (CReflectedStruct<T>)
    {
        return std::make_unique<FStructProperty>(Name, Offset, static_cast<int32>(sizeof(T)), Flags, &T::StaticStruct);
    }
    else
    {
        static_assert(TAlwaysFalse<T>, "this member type cannot be reflected; reflect a supported type or leave "
                                       "the member out of BindReflection");
        return nullptr;
    }
}

/** Byte offset of a data member within its class (classes here have no virtual bases). */
template <typename ClassType, typename MemberType>
int32 OffsetOfMember(MemberType ClassType::*Member)
{
    alignas(ClassType) static unsigned char Probe[sizeof(ClassType)];
    const ClassType* Object = reinterpret_cast<const ClassType*>(Probe);
    return static_cast<int32>(reinterpret_cast<const unsigned char*>(&(Object->*Member)) - Probe);
}
} // namespace ReflectionPrivate
