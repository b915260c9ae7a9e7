#pragma once

#include "Core/CoreTypes.h"
#include "Core/Fatal.h"
#include "Core/HashCombine.h"

#include <memory>
#include <type_traits>
#include <utility>

template <typename T>
class TSharedRef;

/**
 * A shared, reference-counted pointer to a plain C++ value (not a UObject: objects belong to the object system).
 * Copies share the value; it is destroyed with the last reference.
 */
template <typename T>
class TSharedPtr
{
public:
    TSharedPtr() = default;
    TSharedPtr(std::nullptr_t) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> TSharedPtr(const TSharedPtr<U>& Other)
        : Ptr(Other.ToStd())
    {
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> TSharedPtr(const TSharedRef<U>& Other)
        : Ptr(Other.ToStd())
    {
    }
    explicit TSharedPtr(std::shared_ptr<T> InPtr)
        : Ptr(std::move(InPtr))
    {
    }

    bool IsValid() const { return Ptr != nullptr; }
    explicit operator bool() const { return IsValid(); }
    T* Get() const { return Ptr.get(); }
    T* operator->() const
    {
        checkf(IsValid(), "%s", "dereferencing a null shared pointer; test IsValid first");
        return Ptr.get();
    }
    T& operator*() const { return *operator->(); }
    void Reset() { Ptr.reset(); }
    int32 GetSharedReferenceCount() const { return static_cast<int32>(Ptr.use_count()); }

    /** The same value as a non-null reference; stops when null. */
    TSharedRef<T> ToSharedRef() const;

    template <typename U>
    bool operator==(const TSharedPtr<U>& Other) const
    {
        return Get() == Other.Get();
    }
    bool operator==(std::nullptr_t) const { return !IsValid(); }

    const std::shared_ptr<T>& ToStd() const { return Ptr; }

    friend uint32 GetTypeHash(const TSharedPtr& Value) { return GetTypeHash(static_cast<const void*>(Value.Get())); }

private:
    std::shared_ptr<T> Ptr;
};

/** A shared pointer that is never null. */
template <typename T>
class TSharedRef
{
public:
    template <typename U>
    requires std::is_convertible_v<U*, T*> TSharedRef(const TSharedRef<U>& Other)
        : Ptr(Other.ToStd())
    {
    }
    explicit TSharedRef(std::shared_ptr<T> InPtr)
        : Ptr(std::move(InPtr))
    {
        checkf(Ptr != nullptr, "%s", "a shared reference needs a value; use TSharedPtr for an optional one");
    }

    T* Get() const { return Ptr.get(); }
    T* operator->() const { return Ptr.get(); }
    T& operator*() const { return *Ptr; }
    TSharedPtr<T> ToSharedPtr() const { return TSharedPtr<T>(Ptr); }
    int32 GetSharedReferenceCount() const { return static_cast<int32>(Ptr.use_count()); }

    template <typename U>
    bool operator==(const TSharedRef<U>& Other) const
    {
        return Get() == Other.Get();
    }

    const std::shared_ptr<T>& ToStd() const { return Ptr; }

private:
    std::shared_ptr<T> Ptr;
};

template <typename T>
TSharedRef<T> TSharedPtr<T>::ToSharedRef() const
{
    return TSharedRef<T>(Ptr);
}

/** A new shared value made from Args. */
template <typename T, typename... ArgTypes>
TSharedRef<T> MakeShared(ArgTypes&&... Args)
{
    return TSharedRef<T>(std::make_shared<T>(std::forward<ArgTypes>(Args)...));
}

/** Takes ownership of a value made with new. */
template <typename T>
TSharedPtr<T> MakeShareable(T* Value)
{
    return TSharedPtr<T>(std::shared_ptr<T>(Value));
}

/** The same shared value as a derived type (the caller knows its type). */
template <typename To, typename From>
TSharedPtr<To> StaticCastSharedPtr(const TSharedPtr<From>& Value)
{
    return TSharedPtr<To>(std::static_pointer_cast<To>(Value.ToStd()));
}
