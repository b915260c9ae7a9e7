#pragma once

#include "CoreUObject/Class.h"

/** A class reference restricted to T and its subclasses; Get reads null for a class outside that family. */
template <typename T>
class TSubclassOf
{
public:
    using ElementType = T;

    TSubclassOf() = default;
    TSubclassOf(std::nullptr_t) {}
    TSubclassOf(UClass* InClass)
        : Class(InClass)
    {
    }

    UClass* Get() const { return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr; }
    UClass* operator*() const { return Get(); }
    UClass* operator->() const { return Get(); }
    operator UClass*() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    /** The class's default object, typed. */
    T* GetDefaultObject() const
    {
        UClass* Resolved = Get();
        return Resolved ? static_cast<T*>(Resolved->GetDefaultObject()) : nullptr;
    }

    bool operator==(const TSubclassOf& Other) const { return Get() == Other.Get(); }
    friend uint32 GetTypeHash(const TSubclassOf& Value) { return GetTypeHash(static_cast<const void*>(Value.Get())); }

    /** The raw stored class, for the reflection. */
    UClass*& GetRaw() { return Class; }

private:
    UClass* Class = nullptr;
};
