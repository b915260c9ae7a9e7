#pragma once

#include "CoreUObject/FunctionFrame.h"
#include "CoreUObject/Struct.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

/**
 * A reflected function: name, flags, parameter names and a native body. A script event has no body until
 * content overrides it; a native event's body runs its <Name>_Implementation; a content override's body runs the
 * content class's method. Delegate signatures are functions too ("<Name>__DelegateSignature").
 */
class UFunction : public UStruct
{
    DECLARE_CLASS(UFunction, UStruct)

public:
    using FNativeBody = std::function<void(UObject* Context, FFunctionFrame& Frame)>;

    EFunctionFlags GetFunctionFlags() const { return FunctionFlags; }
    bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return EnumHasAnyFlags(FunctionFlags, Flags); }
    bool HasAllFunctionFlags(EFunctionFlags Flags) const { return EnumHasAllFlags(FunctionFlags, Flags); }
    void SetFunctionFlags(EFunctionFlags Flags) { FunctionFlags = Flags; }

    const TArray<FName>& GetParamNames() const { return ParamNames; }
    void SetParamNames(const TArray<FName>& Names) { ParamNames = Names; }
    int32 NumParms() const { return ParamNames.Num(); }

    /** The identity of the decayed return and parameter types. */
    const std::type_info& GetSignature() const { return *Signature; }
    void SetSignature(const std::type_info& InSignature) { Signature = &InSignature; }

    bool HasNativeBody() const { return static_cast<bool>(NativeBody); }
    void SetNativeBody(FNativeBody Body) { NativeBody = std::move(Body); }
    /** Runs the body on Context; a function without a body does nothing. */
    void Invoke(UObject* Context, FFunctionFrame& Frame) const;

    /** The function this one overrides (content override of an event), or null. */
    UFunction* GetSuperFunction() const { return static_cast<UFunction*>(GetSuperStruct()); }

    const std::string& GetDeclarationKey() const { return DeclarationKey; }
    void SetDeclarationKey(std::string Key) { DeclarationKey = std::move(Key); }

    /** Makes a block that holds one value of each parameter, default-constructed. */
    using FParameterBlockFactory = std::shared_ptr<void> (*)();
    /**
     * True when every parameter has a text form and is taken by value or const reference: then the function's
     * properties describe the parameters, in order, inside the block MakeParameterBlock makes (console commands
     * and other calls from text use them).
     */
    bool HasParameterRecords() const { return ParameterBlockFactory != nullptr; }
    void SetParameterBlockFactory(FParameterBlockFactory Factory) { ParameterBlockFactory = Factory; }
    std::shared_ptr<void> MakeParameterBlock() const { return ParameterBlockFactory(); }

private:
    EFunctionFlags FunctionFlags = EFunctionFlags::None;
    TArray<FName> ParamNames;
    const std::type_info* Signature = &typeid(void);
    FNativeBody NativeBody;
    std::string DeclarationKey;
    FParameterBlockFactory ParameterBlockFactory = nullptr;
};
