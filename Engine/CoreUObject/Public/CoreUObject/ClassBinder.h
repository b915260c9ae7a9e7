#pragma once

#include "CoreUObject/Function.h"
#include "CoreUObject/MemberFunctionTraits.h"
#include "CoreUObject/PropertyFactory.h"

#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>

namespace ReflectionPrivate
{
UFunction* NewFunctionRecord(UClass* Owner, FName Name, EFunctionFlags Flags,
                             std::initializer_list<const char*> ParamNames);

template <typename ClassType, typename ReturnType, typename... ParamTypes, typename MethodType>
UFunction::FNativeBody MakeMethodBody(MethodType Method)
{
    return [Method](UObject* Context, FFunctionFrame& Frame)
    {
        ClassType* Self = static_cast<ClassType*>(Context);
        InvokeFromFrame<ReturnType, ParamTypes...>([Self, Method](auto&... Args) -> ReturnType
                                                   { return (Self->*Method)(Args...); },
                                                   Frame, std::index_sequence_for<ParamTypes...>{});
    };
}

template <typename ReturnType, typename... ParamTypes>
void SetSignature(UFunction& Function)
{
    Function.SetSignature(SignatureOf<ReturnType, ParamTypes...>());
}

template <typename T>
concept CCompleteType = requires
{
    sizeof(T);
};

/** A pointer to a class of objects that is declared in full where the function is bound. */
template <typename T>
constexpr bool IsObjectPointer()
{
    if constexpr (std::is_pointer_v<T> && CCompleteType<std::remove_cv_t<std::remove_pointer_t<T>>>)
    {
        return std::is_base_of_v<UObject, std::remove_cv_t<std::remove_pointer_t<T>>>;
    }
    else
    {
        return false;
    }
}

/** A parameter that can be read from text: a value with a text form, taken by value or by const reference. */
template <typename ParamType>
constexpr bool IsTextParameter()
{
    using ValueType = std::remove_cvref_t<ParamType>;
    if constexpr (std::is_lvalue_reference_v<ParamType> && !std::is_const_v<std::remove_reference_t<ParamType>>)
    {
        return false;
    }
    else
    {
        return std::is_same_v<ValueType, bool> || std::is_same_v<ValueType, int32> ||
               std::is_same_v<ValueType, float> || std::is_same_v<ValueType, FName> ||
               std::is_same_v<ValueType, FString> || std::is_same_v<ValueType, FText> || std::is_enum_v<ValueType> ||
               IsObjectPointer<ValueType>() || TIsSubclassOf<ValueType>::value || CReflectedStruct<ValueType> ||
               CBaseStructure<ValueType>;
    }
}

template <typename TupleType, typename... ParamTypes, std::size_t... Indices>
void AddParameterProperties(UFunction& Function, std::index_sequence<Indices...>)
{
    const TupleType Probe{};
    const auto* Base = reinterpret_cast<const uint8*>(&Probe);
    const TArray<FName>& Names = Function.GetParamNames();
    (Function.AddProperty(MakeProperty<std::remove_cvref_t<ParamTypes>>(
         Indices < static_cast<std::size_t>(Names.Num()) ? Names[static_cast<int32>(Indices)]
                                                         : FName("Param", static_cast<int32>(Indices) + 1),
         static_cast<int32>(reinterpret_cast<const uint8*>(&std::get<Indices>(Probe)) - Base), EPropertyFlags::None)),
     ...);
}

/** Gives Function its parameter records when every parameter can be read from text (see HasParameterRecords). */
template <typename... ParamTypes>
void AddParameterRecords(UFunction& Function)
{
    if constexpr (sizeof...(ParamTypes) > 0 && (IsTextParameter<ParamTypes>() && ...))
    {
        using TupleType = std::tuple<std::remove_cvref_t<ParamTypes>...>;
        AddParameterProperties<TupleType, ParamTypes...>(Function, std::index_sequence_for<ParamTypes...>{});
        Function.SetParameterBlockFactory([]() -> std::shared_ptr<void> { return std::make_shared<TupleType>(); });
    }
}
} // namespace ReflectionPrivate

/**
 * The list of everything a class exposes to the reflection, written once in the class's BindReflection with
 * member pointers. Names are given as the members' own names (use the VM_ macros, which stringify them).
 */
template <typename T>
class TClassBinder
{
public:
    explicit TClassBinder(UClass* InClass)
        : Class(InClass)
    {
    }

    UClass* GetClass() const { return Class; }

    /** A reflected data member. */
    template <typename MemberType, typename OwnerType>
    FProperty& Property(MemberType OwnerType::*Member, const char* Name, EPropertyFlags Flags = EPropertyFlags::None)
    {
        static_assert(std::is_base_of_v<OwnerType, T>, "bind members of the class itself or its bases");
        const int32 Offset = ReflectionPrivate::OffsetOfMember<T, MemberType>(static_cast<MemberType T::*>(Member));
        return Class->AddProperty(ReflectionPrivate::MakeProperty<MemberType>(FName(Name), Offset, Flags));
    }

    /** A native function that script may call (or that the engine calls by name, such as a notify). */
    template <typename ClassType, typename ReturnType, typename... ParamTypes>
    UFunction& Function(ReturnType (ClassType::*Method)(ParamTypes...), const char* Name, EFunctionFlags Flags,
                        std::initializer_list<const char*> ParamNames = {})
    {
        return AddNative<ClassType, ReturnType, ParamTypes...>(Method, Name, Flags, ParamNames);
    }
    template <typename ClassType, typename ReturnType, typename... ParamTypes>
    UFunction& Function(ReturnType (ClassType::*Method)(ParamTypes...) const, const char* Name, EFunctionFlags Flags,
                        std::initializer_list<const char*> ParamNames = {})
    {
        return AddNative<ClassType, ReturnType, ParamTypes...>(Method, Name, Flags | EFunctionFlags::Const, ParamNames);
    }

    /** A static function; called on any object of the class (script calls it on the default object). */
    template <typename ReturnType, typename... ParamTypes>
    UFunction& StaticFunction(ReturnType (*Method)(ParamTypes...), const char* Name, EFunctionFlags Flags,
                              std::initializer_list<const char*> ParamNames = {})
    {
        UFunction* Function = ReflectionPrivate::NewFunctionRecord(
            Class, FName(Name), Flags | EFunctionFlags::Native | EFunctionFlags::Static, ParamNames);
        ReflectionPrivate::SetSignature<ReturnType, ParamTypes...>(*Function);
        Function->SetDeclarationKey(ReflectionPrivate::DeclarationKeyOf(Method));
        Function->SetNativeBody(
            [Method](UObject*, FFunctionFrame& Frame)
            {
                ReflectionPrivate::InvokeFromFrame<ReturnType, ParamTypes...>(
                    [Method](auto&... Args) -> ReturnType { return Method(Args...); }, Frame,
                    std::index_sequence_for<ParamTypes...>{});
            });
        return *Function;
    }

    /**
     * An event implemented only in content: Declared is the native wrapper that raises it. Without a content
     * override, raising it does nothing.
     */
    template <typename FunctionType>
    UFunction& ScriptEvent(FunctionType Declared, const char* Name, EFunctionFlags Flags,
                           std::initializer_list<const char*> ParamNames = {})
    {
        using Traits = ReflectionPrivate::TMemberFunctionTraits<FunctionType>;
        UFunction* Function = ReflectionPrivate::NewFunctionRecord(
            Class, FName(Name), Flags | EFunctionFlags::ScriptEvent | ConstFlag<Traits>(), ParamNames);
        SetSignatureOf(*Function, Declared);
        Function->SetDeclarationKey(ReflectionPrivate::DeclarationKeyOf(Declared));
        return *Function;
    }

    /** An event with a native default body (Implementation, the <Name>_Implementation) that content may override. */
    template <typename FunctionType, typename ImplementationType>
    UFunction& NativeEvent(FunctionType Declared, ImplementationType Implementation, const char* Name,
                           EFunctionFlags Flags, std::initializer_list<const char*> ParamNames = {})
    {
        using Traits = ReflectionPrivate::TMemberFunctionTraits<FunctionType>;
        UFunction* Function = ReflectionPrivate::NewFunctionRecord(
            Class, FName(Name), Flags | EFunctionFlags::NativeEvent | ConstFlag<Traits>(), ParamNames);
        SetSignatureOf(*Function, Declared);
        Function->SetDeclarationKey(ReflectionPrivate::DeclarationKeyOf(Declared));
        SetBody(*Function, Implementation);
        return *Function;
    }

    /**
     * A content class's implementation of an event declared by a base class (Declared): raising the event on
     * an object of this class runs Implementation instead of the native body.
     */
    template <typename FunctionType, typename ImplementationType>
    UFunction& Override(FunctionType Declared, ImplementationType Implementation)
    {
        using DeclaredTraits = ReflectionPrivate::TMemberFunctionTraits<FunctionType>;
        using ImplementationTraits = ReflectionPrivate::TMemberFunctionTraits<ImplementationType>;
        static_assert(std::is_base_of_v<typename ImplementationTraits::ClassType, T>,
                      "the override must be a member of the content class or its bases");
        static_assert(std::is_same_v<typename DeclaredTraits::Signature, typename ImplementationTraits::Signature>,
                      "the override must take the event's parameters and return its result");
        UFunction* Original = FindOriginal(ReflectionPrivate::DeclarationKeyOf(Declared));
        UFunction* Function = ReflectionPrivate::NewFunctionRecord(
            Class, Original->GetFName(), Original->GetFunctionFlags() & ~EFunctionFlags::Native, {});
        Function->SetParamNames(Original->GetParamNames());
        Function->SetSignature(Original->GetSignature());
        Function->SetDeclarationKey(Original->GetDeclarationKey());
        Function->SetSuperStruct(Original);
        SetBody(*Function, Implementation);
        return *Function;
    }

    /** Declares that the class implements the interface InterfaceType (its I-side). */
    template <typename InterfaceType>
    void Interface()
    {
        static_assert(std::is_base_of_v<InterfaceType, T>, "the class must derive from the interface it declares");
        Class->AddInterface(FImplementedInterface{InterfaceType::UClassType::StaticClass(),
                                                  [](UObject* Object) -> void*
                                                  { return static_cast<InterfaceType*>(static_cast<T*>(Object)); }});
    }

    /** Objects of the class exist only within an OuterType: the engine refuses to make one under another outer. */
    template <typename OuterType>
    void Within()
    {
        Class->SetClassWithin(OuterType::StaticClass());
    }

    /** The configuration category of the class ("Game", "Engine", "Input"). */
    void Config(const char* Category) { Class->SetConfigName(FName(Category)); }
    void ClassFlags(EClassFlags Flags) { Class->AddClassFlags(Flags); }

private:
    template <typename Traits>
    static constexpr EFunctionFlags ConstFlag()
    {
        return Traits::bConst ? EFunctionFlags::Const : EFunctionFlags::None;
    }

    template <typename ClassType, typename ReturnType, typename... ParamTypes, typename MethodType>
    UFunction& AddNative(MethodType Method, const char* Name, EFunctionFlags Flags,
                         std::initializer_list<const char*> ParamNames)
    {
        static_assert(std::is_base_of_v<ClassType, T>, "bind functions of the class itself or its bases");
        UFunction* Function =
            ReflectionPrivate::NewFunctionRecord(Class, FName(Name), Flags | EFunctionFlags::Native, ParamNames);
        ReflectionPrivate::SetSignature<ReturnType, ParamTypes...>(*Function);
        Function->SetDeclarationKey(ReflectionPrivate::DeclarationKeyOf(Method));
        Function->SetNativeBody(ReflectionPrivate::MakeMethodBody<ClassType, ReturnType, ParamTypes...>(Method));
        ReflectionPrivate::AddParameterRecords<ParamTypes...>(*Function);
        return *Function;
    }

    template <typename ClassType, typename ReturnType, typename... ParamTypes>
    static void SetSignatureOf(UFunction& Function, ReturnType (ClassType::*)(ParamTypes...))
    {
        ReflectionPrivate::SetSignature<ReturnType, ParamTypes...>(Function);
    }
    template <typename ClassType, typename ReturnType, typename... ParamTypes>
    static void SetSignatureOf(UFunction& Function, ReturnType (ClassType::*)(ParamTypes...) const)
    {
        ReflectionPrivate::SetSignature<ReturnType, ParamTypes...>(Function);
    }

    template <typename ClassType, typename ReturnType, typename... ParamTypes>
    static void SetBody(UFunction& Function, ReturnType (ClassType::*Method)(ParamTypes...))
    {
        Function.SetNativeBody(ReflectionPrivate::MakeMethodBody<ClassType, ReturnType, ParamTypes...>(Method));
    }
    template <typename ClassType, typename ReturnType, typename... ParamTypes>
    static void SetBody(UFunction& Function, ReturnType (ClassType::*Method)(ParamTypes...) const)
    {
        Function.SetNativeBody(ReflectionPrivate::MakeMethodBody<ClassType, ReturnType, ParamTypes...>(Method));
    }

    UFunction* FindOriginal(const std::string& Key) const
    {
        UFunction* Original = Class->GetSuperClass() ? Class->GetSuperClass()->FindFunctionByDeclaration(Key) : nullptr;
        checkf(Original != nullptr,
               "%s overrides a function that no base class registers; register it with "
               "ScriptEvent or NativeEvent in the class that declares it",
               *Class->GetName());
        checkf(Original->HasAnyFunctionFlags(EFunctionFlags::Event), "%s overrides %s, which is not an event",
               *Class->GetName(), *Original->GetName());
        return Original;
    }

    UClass* Class;
};

/** Binds a data member under its own name. */
#define VM_PROPERTY(Binder, Member, Flags) (Binder).Property(&ThisClass::Member, #Member, Flags)
/** Binds a replicated data member whose notify is OnRep_<Member>. */
#define VM_PROPERTY_REPNOTIFY(Binder, Member, Flags)                                                                   \
    VM_PROPERTY(Binder, Member, (Flags) | EPropertyFlags::ReplicatedUsing).SetRepNotify("OnRep_" #Member)
/** Binds a native function under its own name; the trailing arguments name its parameters. */
#define VM_FUNCTION(Binder, Func, Flags, ...) (Binder).Function(&ThisClass::Func, #Func, Flags, {__VA_ARGS__})
#define VM_STATIC_FUNCTION(Binder, Func, Flags, ...)                                                                   \
    (Binder).StaticFunction(&ThisClass::Func, #Func, Flags, {__VA_ARGS__})
/** Binds a script event (its native wrapper raises it) under its own name. */
#define VM_SCRIPT_EVENT(Binder, Func, Flags, ...) (Binder).ScriptEvent(&ThisClass::Func, #Func, Flags, {__VA_ARGS__})
/** Binds a native event: Function raises it, Function##_Implementation is its native body. */
#define VM_NATIVE_EVENT(Binder, Func, Flags, ...)                                                                      \
    (Binder).NativeEvent(&ThisClass::Func, &ThisClass::Func##_Implementation, #Func, Flags, {__VA_ARGS__})

/**
 * Raises an event from its native wrapper through the reflection, so a content override (or, for a native
 * event, the _Implementation) runs. Use inside the wrapper: `return VM_RAISE_EVENT(OnDamaged, A, B);`.
 */
#define VM_RAISE_EVENT(Func, ...)                                                                                      \
    RaiseEvent(&ThisClass::Func,                                                                                       \
               []() -> const FName&                                                                                    \
               {                                                                                                       \
                   static const FName EventName(#Func);                                                                \
                   return EventName;                                                                                   \
               }() __VA_OPT__(, ) __VA_ARGS__)
