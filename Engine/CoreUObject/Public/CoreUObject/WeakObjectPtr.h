#pragma once

#include "Core/HashCombine.h"

#include <type_traits>

class UObject;

/** A reference to an object that does not keep it alive and reads null once it is destroyed. */
class FWeakObjectPtr
{
public:
    FWeakObjectPtr() = default;
    FWeakObjectPtr(const UObject* Object) { Set(Object); }

    void Set(const UObject* Object);
    void Reset()
    {
        ObjectIndex = INDEX_NONE;
        ObjectSerialNumber = 0;
    }

    /** The object while it is alive and not destroyed; otherwise null. */
    UObject* Get() const;
    /** The object while it is in memory, destroyed or not; null once it is freed. */
    UObject* GetEvenIfPendingKill() const;
    bool IsValid() const { return Get() != nullptr; }
    /** True when it once pointed at an object that is gone now. */
    bool IsStale() const { return ObjectIndex != INDEX_NONE && Get() == nullptr; }

    bool operator==(const FWeakObjectPtr& Other) const
    {
        return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
    }

    friend uint32 GetTypeHash(const FWeakObjectPtr& Weak)
    {
        return HashCombine(static_cast<uint32>(Weak.ObjectIndex), static_cast<uint32>(Weak.ObjectSerialNumber));
    }

private:
    int32 ObjectIndex = INDEX_NONE;
    int32 ObjectSerialNumber = 0;
};

/** Typed weak reference. */
template <typename T>
class TWeakObjectPtr
{
public:
    TWeakObjectPtr() = default;
    TWeakObjectPtr(std::nullptr_t) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> TWeakObjectPtr(U* Object)
        : Weak(static_cast<const UObject*>(static_cast<const T*>(Object)))
    {
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> TWeakObjectPtr(const TWeakObjectPtr<U>& Other)
        : Weak(Other.GetWeak())
    {
    }

    T* Get() const { return static_cast<T*>(Weak.Get()); }
    bool IsValid() const { return Weak.IsValid(); }
    bool IsStale() const { return Weak.IsStale(); }
    void Reset() { Weak.Reset(); }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return IsValid(); }

    bool operator==(const TWeakObjectPtr& Other) const { return Weak == Other.Weak; }
    bool operator==(const T* Object) const { return Get() == Object; }

    const FWeakObjectPtr& GetWeak() const { return Weak; }
    friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(Ptr.Weak); }

private:
    FWeakObjectPtr Weak;
};
