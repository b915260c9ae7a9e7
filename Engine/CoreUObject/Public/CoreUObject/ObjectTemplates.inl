#pragma once

// Template members of UObject that need the reflection's types; included at the end of Object.h.

template <typename T>
T* UObject::GetTypedOuter() const
{
    for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
    {
        if (Outer->IsA(T::StaticClass()))
        {
            return static_cast<T*>(Outer);
        }
    }
    return nullptr;
}

template <typename T>
T* UObject::CreateDefaultSubobject(FName SubobjectName, bool bTransient)
{
    return static_cast<T*>(CreateDefaultSubobjectOfClass(T::StaticClass(), SubobjectName, bTransient));
}

template <typename ReturnType, typename SignatureKey, typename StorageTuple, std::size_t... Indices>
ReturnType UObject::InvokeWithStorage(UFunction* Function, StorageTuple& Storage, std::index_sequence<Indices...>)
{
    CheckSignature(Function, typeid(SignatureKey));
    void* Params[sizeof...(Indices) + 1] = {std::get<Indices>(Storage).Address()..., nullptr};
    ReflectionPrivate::TResultStorage<ReturnType> Result;
    FFunctionFrame Frame{Params, static_cast<int32>(sizeof...(Indices)), Result.Address()};
    ProcessEvent(Function, Frame);
    return Result.Take();
}

template <typename ReturnType, typename... ArgTypes>
ReturnType UObject::CallFunctionByName(FName Name, ArgTypes&&... Args)
{
    using Key = ReflectionPrivate::TSignature<std::remove_cvref_t<ReturnType>, std::remove_cvref_t<ArgTypes>...>;
    std::tuple<ReflectionPrivate::TParamStorage<ArgTypes&&>...> Storage(std::forward<ArgTypes>(Args)...);
    return InvokeWithStorage<ReturnType, Key>(FindFunctionChecked(Name), Storage,
                                              std::index_sequence_for<ArgTypes...>{});
}

template <typename ClassType, typename ReturnType, typename... ParamTypes, typename... ArgTypes>
ReturnType UObject::RaiseEvent(ReturnType (ClassType::*)(ParamTypes...), FName Name, ArgTypes&&... Args)
{
    static_assert(sizeof...(ParamTypes) == sizeof...(ArgTypes), "raise the event with all of its parameters");
    using Key = ReflectionPrivate::TSignature<std::remove_cvref_t<ReturnType>, std::remove_cvref_t<ParamTypes>...>;
    std::tuple<ReflectionPrivate::TParamStorage<ParamTypes>...> Storage(std::forward<ArgTypes>(Args)...);
    // Events are raised often, and the lookup by name is most of their cost: each thread remembers the last one.
    thread_local ReflectionPrivate::FEventFunctionCache Cache;
    return InvokeWithStorage<ReturnType, Key>(FindEventFunction(Name, Cache), Storage,
                                              std::index_sequence_for<ParamTypes...>{});
}

template <typename ClassType, typename ReturnType, typename... ParamTypes, typename... ArgTypes>
ReturnType UObject::RaiseEvent(ReturnType (ClassType::*)(ParamTypes...) const, FName Name, ArgTypes&&... Args) const
{
    static_assert(sizeof...(ParamTypes) == sizeof...(ArgTypes), "raise the event with all of its parameters");
    using Key = ReflectionPrivate::TSignature<std::remove_cvref_t<ReturnType>, std::remove_cvref_t<ParamTypes>...>;
    std::tuple<ReflectionPrivate::TParamStorage<ParamTypes>...> Storage(std::forward<ArgTypes>(Args)...);
    UObject* Self = const_cast<UObject*>(this);
    thread_local ReflectionPrivate::FEventFunctionCache Cache;
    return Self->InvokeWithStorage<ReturnType, Key>(FindEventFunction(Name, Cache), Storage,
                                                    std::index_sequence_for<ParamTypes...>{});
}
