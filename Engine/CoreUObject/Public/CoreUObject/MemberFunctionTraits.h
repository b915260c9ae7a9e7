/*
 * Takes pointers to member functions apart at compile time into class, return type, decayed
 * signature, constness and parameter count, and turns such a pointer into a string usable as a
 * lookup key.
 */
#pragma once

#include "CoreUObject/FunctionFrame.h"

#include <cstring>
#include <string>
#include <typeinfo>

namespace ReflectionPrivate
{
// Left undefined, so a type matching neither specialisation, such as a noexcept method's, does not
// compile.
template <typename FunctionType>
struct TMemberFunctionTraits;

template <typename ClassT, typename ReturnT, typename... ParamTs>
struct TMemberFunctionTraits<ReturnT (ClassT::*)(ParamTs...)>
{
    using ClassType = ClassT;
    using ReturnType = ReturnT;
    using Signature = TSignature<std::remove_cvref_t<ReturnT>, std::remove_cvref_t<ParamTs>...>;
    static constexpr bool bConst = false;
    static constexpr int NumParams = sizeof...(ParamTs);
};

// Signature leaves constness out: const and non-const overloads share it and differ only in
// bConst.
template <typename ClassT, typename ReturnT, typename... ParamTs>
struct TMemberFunctionTraits<ReturnT (ClassT::*)(ParamTs...) const>
{
    using ClassType = ClassT;
    using ReturnType = ReturnT;
    using Signature = TSignature<std::remove_cvref_t<ReturnT>, std::remove_cvref_t<ParamTs>...>;
    static constexpr bool bConst = true;
    static constexpr int NumParams = sizeof...(ParamTs);
};

/** Identifies a native member function: a rename or a changed signature breaks the build, not a lookup. */
template <typename FunctionType>
std::string DeclarationKeyOf(FunctionType Function)
{
    // The key holds raw bytes, zeros included, so compare it by length, not as a C string.
    std::string Key(sizeof(FunctionType), '\0');
    std::memcpy(Key.data(), &Function, sizeof(FunctionType));
    // The type name separates pointers of different types whose bytes happen to match.
    return Key + typeid(FunctionType).name();
}
} // namespace ReflectionPrivate
