#pragma once

#include "Core/Array.h"
#include "CoreUObject/Delegate.h"
#include "CoreUObject/DelegateHandle.h"

template <typename FunctionType>
class TMulticastDelegate;

/**
 * A native multicast delegate. Broadcast calls the bindings newest first; a binding added during a broadcast
 * waits for the next one, a binding removed during a broadcast is not called. Object bindings are weak.
 */
template <typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
public:
    using FDelegate = TDelegate<void(ParamTypes...)>;

    FDelegateHandle Add(FDelegate Delegate)
    {
        const FDelegateHandle Handle = FDelegateHandle::GenerateNewHandle();
        Bindings.Add(FBinding{Handle, std::move(Delegate)});
        return Handle;
    }

    template <typename UserClass, typename... PayloadTypes>
    FDelegateHandle AddUObject(UserClass* Object, void (UserClass::*Method)(ParamTypes..., PayloadTypes...),
                               std::type_identity_t<PayloadTypes>... Payload)
    {
        return Add(FDelegate::CreateUObject(Object, Method, std::move(Payload)...));
    }
    template <typename FunctorType>
    FDelegateHandle AddLambda(FunctorType&& Functor)
    {
        return Add(FDelegate::CreateLambda(std::forward<FunctorType>(Functor)));
    }
    template <typename FunctorType>
    FDelegateHandle AddWeakLambda(const UObject* Object, FunctorType&& Functor)
    {
        return Add(FDelegate::CreateWeakLambda(Object, std::forward<FunctorType>(Functor)));
    }

    /** Removes the binding of Handle; false when it is not bound here. */
    bool Remove(FDelegateHandle Handle)
    {
        return Bindings.RemoveAll([Handle](const FBinding& Binding) { return Binding.Handle == Handle; }) > 0;
    }
    /** Removes every binding to Object; returns how many went. */
    int32 RemoveAll(const void* Object)
    {
        return Bindings.RemoveAll([Object](const FBinding& Binding)
                                  { return Binding.Delegate.IsBoundToObject(Object); });
    }
    void Clear() { Bindings.Empty(); }

    bool IsBound() const
    {
        return Bindings.ContainsByPredicate([](const FBinding& Binding) { return Binding.Delegate.IsBound(); });
    }
    bool IsBoundToObject(const void* Object) const
    {
        return Bindings.ContainsByPredicate([Object](const FBinding& Binding)
                                            { return Binding.Delegate.IsBoundToObject(Object); });
    }
    int32 NumBindings() const { return Bindings.Num(); }

    /** True while the binding of Handle is here. */
    bool Contains(FDelegateHandle Handle) const
    {
        return Bindings.ContainsByPredicate([Handle](const FBinding& Binding) { return Binding.Handle == Handle; });
    }

    void Broadcast(ParamTypes... Args) const
    {
        BroadcastWhileBound([this](FDelegateHandle Handle) { return Contains(Handle); }, Args...);
    }

    /**
     * Broadcast for a copy of a delegate whose home may move or vanish while its callbacks run (a map value):
     * broadcast the copy and let IsBound(Handle) ask the live delegate, so a binding removed there is not called.
     */
    template <typename PredicateType>
    void BroadcastWhileBound(PredicateType&& IsBound, ParamTypes... Args) const
    {
        const TArray<FBinding> Snapshot = Bindings;
        for (int32 Index = Snapshot.Num() - 1; Index >= 0; --Index)
        {
            const FBinding& Binding = Snapshot[Index];
            if (IsBound(Binding.Handle))
            {
                Binding.Delegate.ExecuteIfBound(Args...);
            }
        }
    }

private:
    struct FBinding
    {
        FDelegateHandle Handle;
        FDelegate Delegate;
    };

    TArray<FBinding> Bindings;
};

#define DECLARE_MULTICAST_DELEGATE(Name) using Name = TMulticastDelegate<void()>
#define DECLARE_MULTICAST_DELEGATE_OneParam(Name, P1) using Name = TMulticastDelegate<void(P1)>
#define DECLARE_MULTICAST_DELEGATE_TwoParams(Name, P1, P2) using Name = TMulticastDelegate<void(P1, P2)>
#define DECLARE_MULTICAST_DELEGATE_ThreeParams(Name, P1, P2, P3) using Name = TMulticastDelegate<void(P1, P2, P3)>
