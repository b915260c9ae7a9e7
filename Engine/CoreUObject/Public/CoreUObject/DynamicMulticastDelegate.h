/*
 * Lets objects subscribe to an event by reflected function name, and gives each kind of event a
 * named type with a reflected signature of its own. Binding checks the function against the
 * delegate's parameter types and stores a weak object with a name; Broadcast later resolves both
 * again and passes the arguments as untyped addresses, so that earlier check is what makes the
 * call type-correct. The DECLARE macros derive one struct per delegate and record its parameter
 * names. IMPLEMENT_DELEGATE_SIGNATURE then defines the getter that builds the signature record
 * once, and a static registration object through which that getter can be run at engine start.
 */
#pragma once

#include "Core/Array.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/Function.h"
#include "CoreUObject/MemberFunctionTraits.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/WeakObjectPtr.h"

#include <vector>

namespace ReflectionPrivate
{
/** The reflected function Name of Object whose signature is Signature; stops with a fix-it message otherwise. */
UFunction* FindBindableFunction(const UObject* Object, FName FunctionName, const std::type_info& Signature);
/** The name under which Object's class registered the native member identified by Key. */
FName FindFunctionNameByDeclaration(const UObject* Object, const std::string& Key);
} // namespace ReflectionPrivate

/**
 * A multicast delegate that script binds: each binding is an object (held weakly) and the name of one of its
 * reflected functions; Broadcast calls them through the reflection, in binding order.
 */
template <typename... ParamTypes>
class TDynamicMulticastDelegate
{
public:
    /** Binds Object's reflected function FunctionName. */
    void AddDynamic(UObject* Object, FName FunctionName)
    {
        // The returned function is dropped: the call is made for its check, and it comes before
        // the Add so that a function that is missing or has another signature never gets into
        // Bindings.
        ReflectionPrivate::FindBindableFunction(Object, FunctionName,
                                                ReflectionPrivate::SignatureOf<void, ParamTypes...>());
        // Duplicates are accepted here: binding the same pair twice makes Broadcast call it twice.
        Bindings.Add(FBinding{FWeakObjectPtr(Object), FunctionName});
    }
    /** Binds a reflected member function; the reflection supplies its name. */
    template <typename UserClass, typename... MethodParamTypes>
    void AddDynamic(UserClass* Object, void (UserClass::*Method)(MethodParamTypes...))
    {
        // MethodParamTypes is deduced apart from ParamTypes, so a method with the wrong parameters
        // still compiles and is only stopped at run time, by the signature check in the overload
        // called here.
        AddDynamic(Object, ReflectionPrivate::FindFunctionNameByDeclaration(
                               Object, ReflectionPrivate::DeclarationKeyOf(Method)));
    }
    /** AddDynamic unless the same object and function are bound already. */
    void AddUniqueDynamic(UObject* Object, FName FunctionName)
    {
        if (!Contains(Object, FunctionName))
        {
            AddDynamic(Object, FunctionName);
        }
    }
    // UserClass is deduced from both arguments, so Object's static type must be the class that
    // declares Method; for an inherited method, cast the object to that base first.
    template <typename UserClass, typename... MethodParamTypes>
    void AddUniqueDynamic(UserClass* Object, void (UserClass::*Method)(MethodParamTypes...))
    {
        AddUniqueDynamic(Object, ReflectionPrivate::FindFunctionNameByDeclaration(
                                     Object, ReflectionPrivate::DeclarationKeyOf(Method)));
    }

    // Drops every binding of the pair, so one call undoes repeated AddDynamic calls; with no match
    // nothing changes.
    void RemoveDynamic(const UObject* Object, FName FunctionName)
    {
        const FWeakObjectPtr Weak(Object);
        Bindings.RemoveAll([&](const FBinding& B) { return B.Object == Weak && B.FunctionName == FunctionName; });
    }
    void RemoveAll(const UObject* Object)
    {
        const FWeakObjectPtr Weak(Object);
        Bindings.RemoveAll([&](const FBinding& B) { return B.Object == Weak; });
    }
    void Clear() { Bindings.Empty(); }

    bool Contains(const UObject* Object, FName FunctionName) const
    {
        const FWeakObjectPtr Weak(Object);
        return Bindings.ContainsByPredicate([&](const FBinding& B)
                                            { return B.Object == Weak && B.FunctionName == FunctionName; });
    }
    // True only while at least one bound object is alive. After two bound objects are destroyed
    // this returns false, though NumBindings still returns 2.
    bool IsBound() const
    {
        return Bindings.ContainsByPredicate([](const FBinding& B) { return B.Object.IsValid(); });
    }
    // Counts stored bindings, including those whose object is gone.
    int32 NumBindings() const { return Bindings.Num(); }

    void Broadcast(ParamTypes... Args) const
    {
        // Iterates a copy because a called function may bind or unbind on this same delegate. A
        // binding added during the broadcast first runs in the next one; one removed during it is
        // still called this time if its object is alive.
        const TArray<FBinding> Snapshot = Bindings;
        for (const FBinding& Binding : Snapshot)
        {
            // Resolved just before each call, not once up front, so an object destroyed by an
            // earlier binding in this loop is skipped.
            UObject* Object = Binding.Object.Get();
            if (!Object)
            {
                continue;
            }
            // Looked up by name on the object for each call; if no function is found, the binding
            // is passed over silently.
            if (UFunction* Function = Object->FindFunction(Binding.FunctionName))
            {
                // Const reference parameters are only read by the callee; the frame holds untyped addresses.
                void* Params[sizeof...(ParamTypes) + 1] = {const_cast<void*>(static_cast<const void*>(&Args))...,
                                                           nullptr};
                // The count leaves out the trailing null: two parameters give three entries and a
                // count of 2. With no parameters that extra entry keeps the array from having zero
                // length. The entries point at this call's Args, so the frame must not be kept
                // after ProcessEvent returns.
                FFunctionFrame Frame{Params, static_cast<int32>(sizeof...(ParamTypes)), nullptr};
                Object->ProcessEvent(Function, Frame);
            }
        }
    }

private:
    struct FBinding
    {
        FWeakObjectPtr Object;
        FName FunctionName;
    };

    // Kept in binding order, which is the call order. Broadcast is const and does not prune, so
    // entries of destroyed objects stay until they are removed or cleared.
    TArray<FBinding> Bindings;
};

namespace ReflectionPrivate
{
template <typename... ParamTypes>
struct TDynamicDelegateBase
{
    using Type = TDynamicMulticastDelegate<ParamTypes...>;
};
} // namespace ReflectionPrivate

// Deriving a struct, rather than naming an alias, keeps two delegates with equal parameter types
// distinct, each with its own signature getter. The getter is only declared here and needs a
// definition elsewhere.
#define VM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name, ParamNameList, ...)                                                \
    struct Name : public TDynamicMulticastDelegate<__VA_ARGS__>                                                        \
    {                                                                                                                  \
        /** The reflected signature "<Name without F>__DelegateSignature". */                                          \
        static UFunction* GetSignatureFunction();                                                                      \
        static std::vector<const char*> GetParamNames() { return {ParamNameList}; }                                    \
    }

// Carries a list with commas through as the single argument ParamNameList; without it the second
// name would be taken for a parameter type.
#define VM_PARAM_NAMES(...) __VA_ARGS__

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name) VM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name, )
// Types and names alternate: (FOnHit, int32, Damage) derives from TDynamicMulticastDelegate<int32>
// and GetParamNames returns {"Damage"}. A type with a comma in its template arguments needs an
// alias, since the preprocessor would split it.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(Name, T1, N1)                                                      \
    VM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name, VM_PARAM_NAMES(#N1), T1)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(Name, T1, N1, T2, N2)                                             \
    VM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name, VM_PARAM_NAMES(#N1, #N2), T1, T2)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(Name, T1, N1, T2, N2, T3, N3)                                   \
    VM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name, VM_PARAM_NAMES(#N1, #N2, #N3), T1, T2, T3)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(Name, T1, N1, T2, N2, T3, N3, T4, N4)                            \
    VM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name, VM_PARAM_NAMES(#N1, #N2, #N3, #N4), T1, T2, T3, T4)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5)                    \
    VM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name, VM_PARAM_NAMES(#N1, #N2, #N3, #N4, #N5), T1, T2, T3, T4, T5)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6)             \
    VM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name, VM_PARAM_NAMES(#N1, #N2, #N3, #N4, #N5, #N6), T1, T2, T3, T4, T5, T6)

namespace ReflectionPrivate
{
UFunction* CreateDelegateSignatureRecord(const char* PackageName, const char* CppName, const std::type_info& Signature,
                                         const std::vector<const char*>& ParamNames);
/** A delegate signature's registration, run at engine start before the classes'; kept like FDeferredRegistration. */
class FDeferredSignatureRegistration
{
public:
    FDeferredSignatureRegistration(UFunction* (*InGetter)(), const char* InPackageName);

    /** The package the signature belongs to. */
    const char* GetPackageName() const { return PackageName; }
    // Only the getter's side effect matters: its function-local static creates the record on the
    // first call, and later calls return the same one.
    void Register() const { Getter(); }

private:
    UFunction* (*Getter)();
    const char* PackageName;
};

// The pointer serves deduction only and is never read, so null will do: converting the derived
// delegate to its base template yields ParamTypes.
template <typename DelegateType, typename... ParamTypes>
const std::type_info& DelegateSignatureOf(const TDynamicMulticastDelegate<ParamTypes...>*)
{
    return SignatureOf<void, ParamTypes...>();
}
} // namespace ReflectionPrivate

/** Registers a package-scope delegate signature in its package. */
#define IMPLEMENT_DELEGATE_SIGNATURE(Name, PackageName)                                                                \
    UFunction* Name::GetSignatureFunction()                                                                            \
    {                                                                                                                  \
        static UFunction* Instance = ::ReflectionPrivate::CreateDelegateSignatureRecord(                               \
            PackageName, #Name, ::ReflectionPrivate::DelegateSignatureOf<Name>(static_cast<Name*>(nullptr)),           \
            Name::GetParamNames());                                                                                    \
        return Instance;                                                                                               \
    }                                                                                                                  \
    namespace                                                                                                          \
    {                                                                                                                  \
    const ::ReflectionPrivate::FDeferredSignatureRegistration GDeferredSignature_##Name(&Name::GetSignatureFunction,   \
                                                                                        PackageName);                  \
    }
