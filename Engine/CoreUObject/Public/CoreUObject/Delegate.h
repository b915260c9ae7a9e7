#pragma once

#include "Core/Fatal.h"
#include "CoreUObject/WeakObjectPtr.h"

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

class UObject;

template <typename FunctionType>
class TDelegate;

/**
 * A single-cast delegate. A binding to an object (BindUObject, BindWeakLambda) holds it weakly: once the object
 * is destroyed the delegate counts as unbound and never calls it. Payload values given at binding time are
 * passed after the call's own arguments.
 */
template <typename ReturnType, typename... ParamTypes>
class TDelegate<ReturnType(ParamTypes...)>
{
public:
    TDelegate() = default;

    template <typename UserClass, typename... PayloadTypes>
    static TDelegate CreateUObject(UserClass* Object, ReturnType (UserClass::*Method)(ParamTypes..., PayloadTypes...),
                                   std::type_identity_t<PayloadTypes>... Payload)
    {
        TDelegate Delegate;
        Delegate.BindUObject(Object, Method, std::move(Payload)...);
        return Delegate;
    }
    template <typename UserClass, typename... PayloadTypes>
    static TDelegate CreateUObject(const UserClass* Object,
                                   ReturnType (UserClass::*Method)(ParamTypes..., PayloadTypes...) const,
                                   std::type_identity_t<PayloadTypes>... Payload)
    {
        TDelegate Delegate;
        Delegate.BindUObject(Object, Method, std::move(Payload)...);
        return Delegate;
    }
    template <typename FunctorType>
    static TDelegate CreateLambda(FunctorType&& Functor)
    {
        TDelegate Delegate;
        Delegate.BindLambda(std::forward<FunctorType>(Functor));
        return Delegate;
    }
    template <typename FunctorType>
    static TDelegate CreateWeakLambda(const UObject* Object, FunctorType&& Functor)
    {
        TDelegate Delegate;
        Delegate.BindWeakLambda(Object, std::forward<FunctorType>(Functor));
        return Delegate;
    }

    template <typename UserClass, typename... PayloadTypes>
    void BindUObject(UserClass* Object, ReturnType (UserClass::*Method)(ParamTypes..., PayloadTypes...),
                     std::type_identity_t<PayloadTypes>... Payload)
    {
        BindObjectCall(Object,
                       [Object, Method, Payload...](ParamTypes... Args) -> ReturnType
                       { return (Object->*Method)(std::forward<ParamTypes>(Args)..., Payload...); });
    }
    template <typename UserClass, typename... PayloadTypes>
    void BindUObject(const UserClass* Object, ReturnType (UserClass::*Method)(ParamTypes..., PayloadTypes...) const,
                     std::type_identity_t<PayloadTypes>... Payload)
    {
        BindObjectCall(Object,
                       [Object, Method, Payload...](ParamTypes... Args) -> ReturnType
                       { return (Object->*Method)(std::forward<ParamTypes>(Args)..., Payload...); });
    }
    /** Binds a raw C++ object; the caller keeps it alive while bound. */
    template <typename UserClass, typename... PayloadTypes>
    void BindRaw(UserClass* Object, ReturnType (UserClass::*Method)(ParamTypes..., PayloadTypes...),
                 std::type_identity_t<PayloadTypes>... Payload)
    {
        Unbind();
        Identity = Object;
        Function = [Object, Method, Payload...](ParamTypes... Args) -> ReturnType
        { return (Object->*Method)(std::forward<ParamTypes>(Args)..., Payload...); };
    }
    template <typename FunctorType>
    void BindLambda(FunctorType&& Functor)
    {
        Unbind();
        Function = std::forward<FunctorType>(Functor);
    }
    template <typename FunctorType>
    void BindWeakLambda(const UObject* Object, FunctorType&& Functor)
    {
        BindObjectCall(Object, std::forward<FunctorType>(Functor));
    }

    void Unbind()
    {
        Function = nullptr;
        WeakObject.Reset();
        bHasObject = false;
        Identity = nullptr;
    }

    /** Bound, and for an object binding the object still alive. */
    bool IsBound() const { return Function && (!bHasObject || WeakObject.IsValid()); }
    /**
     * Whether this binds Object. An object binding resolves its object through its weak identity (slot and serial
     * number), so once that object is freed it matches nothing, not even a new object at the same address; it
     * still matches while its object is destroyed but not yet freed, so RemoveAll works in EndPlay.
     */
    bool IsBoundToObject(const void* Object) const
    {
        if (Object == nullptr)
        {
            return false;
        }
        return bHasObject ? WeakObject.GetEvenIfPendingKill() == Object : Identity == Object;
    }
    /**
     * The one address IsBoundToObject can match from now on: the bound object (until it is freed) or the raw
     * object; null for a lambda. Lets an owner of many delegates index them by object.
     */
    const void* GetBoundObjectKey() const
    {
        return bHasObject ? static_cast<const void*>(WeakObject.GetEvenIfPendingKill()) : Identity;
    }
    /** The bound object while alive; null for a lambda or a destroyed object. */
    UObject* GetUObject() const { return bHasObject ? WeakObject.Get() : nullptr; }

    ReturnType Execute(ParamTypes... Args) const
    {
        checkf(IsBound(), "%s", "Execute on an unbound delegate; use ExecuteIfBound or test IsBound first");
        return Function(std::forward<ParamTypes>(Args)...);
    }

    /** Calls the binding when bound; returns whether it did. */
    bool ExecuteIfBound(ParamTypes... Args) const requires std::is_void_v<ReturnType>
    {
        if (!IsBound())
        {
            return false;
        }
        Function(std::forward<ParamTypes>(Args)...);
        return true;
    }

private:
    template <typename FunctorType>
    void BindObjectCall(const UObject* Object, FunctorType&& Functor)
    {
        Unbind();
        Function = std::forward<FunctorType>(Functor);
        WeakObject = FWeakObjectPtr(Object);
        bHasObject = true;
    }

    std::function<ReturnType(ParamTypes...)> Function;
    FWeakObjectPtr WeakObject;
    bool bHasObject = false;
    /** The raw C++ object of a BindRaw binding; object bindings are known by WeakObject only. */
    const void* Identity = nullptr;
};

/** DECLARE_DELEGATE_OneParam(FOnThing, int32) and friends: names for delegate types. */
#define DECLARE_DELEGATE(Name) using Name = TDelegate<void()>
#define DECLARE_DELEGATE_OneParam(Name, P1) using Name = TDelegate<void(P1)>
#define DECLARE_DELEGATE_TwoParams(Name, P1, P2) using Name = TDelegate<void(P1, P2)>
#define DECLARE_DELEGATE_RetVal(Ret, Name) using Name = TDelegate<Ret()>
