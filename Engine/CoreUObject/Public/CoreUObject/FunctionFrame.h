#pragma once

#include "Core/CoreTypes.h"

#include <cstddef>
#include <optional>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

/**
 * The parameters of one reflected call: one address per declared parameter, in order, and the address of the
 * return value (null for void). Out parameters point at the caller's storage, so values travel both ways.
 */
struct FFunctionFrame
{
    void* const* Params = nullptr;
    int32 NumParams = 0;
    void* Result = nullptr;
};

namespace ReflectionPrivate
{
/** The identity of a reflected signature: decayed return and parameter types. */
template <typename ReturnType, typename... ParamTypes>
struct TSignature
{
};

template <typename ReturnType, typename... ParamTypes>
const std::type_info& SignatureOf()
{
    return typeid(TSignature<std::remove_cvref_t<ReturnType>, std::remove_cvref_t<ParamTypes>...>);
}

/**
 * Storage of one argument of a reflected call. A parameter taken by non-const reference points at the caller's
 * variable (an out parameter); a const reference one is below; any other is a copy of the argument converted to
 * the parameter's type.
 */
template <typename ParamType>
struct TParamStorage
{
    using ValueType = std::remove_cvref_t<ParamType>;
    static constexpr bool bByReference =
        std::is_lvalue_reference_v<ParamType> && !std::is_const_v<std::remove_reference_t<ParamType>>;

    template <typename ArgType>
    explicit TParamStorage(ArgType&& Arg)
        : Value(Init(std::forward<ArgType>(Arg)))
    {
    }

    template <typename ArgType>
    static auto Init(ArgType&& Arg)
    {
        if constexpr (bByReference)
        {
            static_assert(std::is_lvalue_reference_v<ArgType&&>, "pass an out parameter as a non-const variable");
            return static_cast<ValueType*>(&Arg);
        }
        else
        {
            return ValueType(std::forward<ArgType>(Arg));
        }
    }

    void* Address()
    {
        if constexpr (bByReference)
        {
            return Value;
        }
        else
        {
            return &Value;
        }
    }

    std::conditional_t<bByReference, ValueType*, ValueType> Value;
};

/**
 * A const reference parameter reads the caller's object when the argument is already of the parameter's type, as
 * a native call would: events are raised often, and copying their structures (a hit result, tag containers) was
 * a good part of their cost. An argument of another type is converted into a copy held here.
 */
template <typename ValueType>
struct TParamStorage<const ValueType&>
{
    template <typename ArgType>
    explicit TParamStorage(ArgType&& Arg)
    {
        if constexpr (std::is_same_v<std::remove_cvref_t<ArgType>, ValueType>)
        {
            Pointer = &Arg;
        }
        else
        {
            Pointer = &Converted.emplace(std::forward<ArgType>(Arg));
        }
    }
    // Pointer may point into this object.
    TParamStorage(const TParamStorage&) = delete;
    TParamStorage& operator=(const TParamStorage&) = delete;

    void* Address() { return const_cast<ValueType*>(Pointer); }

    const ValueType* Pointer = nullptr;
    std::optional<ValueType> Converted;
};

/** Reads parameter Index of Frame as the declared type. */
template <typename ParamType>
std::remove_cvref_t<ParamType>& FrameParam(FFunctionFrame& Frame, std::size_t Index)
{
    return *static_cast<std::remove_cvref_t<ParamType>*>(Frame.Params[Index]);
}

template <typename ReturnType>
void WriteResult(FFunctionFrame& Frame, ReturnType&& Value)
{
    if (Frame.Result)
    {
        *static_cast<std::remove_cvref_t<ReturnType>*>(Frame.Result) = std::forward<ReturnType>(Value);
    }
}

/** Calls Callable with the frame's parameters read as ParamTypes and stores its result. */
template <typename ReturnType, typename... ParamTypes, typename CallableType, std::size_t... Indices>
void InvokeFromFrame(CallableType&& Callable, FFunctionFrame& Frame, std::index_sequence<Indices...>)
{
    if constexpr (std::is_void_v<ReturnType>)
    {
        Callable(FrameParam<ParamTypes>(Frame, Indices)...);
    }
    else
    {
        WriteResult(Frame, Callable(FrameParam<ParamTypes>(Frame, Indices)...));
    }
}

/** A default-constructible slot for a call's result (nothing for void). */
template <typename ReturnType>
struct TResultStorage
{
    std::remove_cvref_t<ReturnType> Value{};
    void* Address() { return &Value; }
    ReturnType Take() { return std::move(Value); }
};

template <>
struct TResultStorage<void>
{
    void* Address() { return nullptr; }
    void Take() {}
};
} // namespace ReflectionPrivate
