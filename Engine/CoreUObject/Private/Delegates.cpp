/*
 * Issues delegate handle ids and resolves functions for dynamic delegates, either by name with a
 * signature check or by declaration key. Failed lookups stop at a checkf and are not reported to
 * the caller.
 */
#include "CoreUObject/DelegateHandle.h"
#include "CoreUObject/DynamicMulticastDelegate.h"

#include <atomic>

FDelegateHandle FDelegateHandle::GenerateNewHandle()
{
    // Ids start at 1, and the atomic add gives threads that call at the same time different ones.
    static std::atomic<uint64> NextId{1};
    FDelegateHandle Handle;
    Handle.Id = NextId.fetch_add(1);
    return Handle;
}

namespace ReflectionPrivate
{
UFunction* FindBindableFunction(const UObject* Object, FName FunctionName, const std::type_info& Signature)
{
    checkf(Object != nullptr, "binding %s of a null object to a dynamic delegate", *FunctionName.ToString());
    UFunction* Function = Object->FindFunction(FunctionName);
    checkf(Function != nullptr, "%s has no reflected function %s to bind; register it in BindReflection",
           *Object->GetName(), *FunctionName.ToString());
    // The type_info objects must match exactly; convertible parameter types do not count.
    checkf(Function->GetSignature() == Signature, "%s::%s does not take the delegate's parameters",
           *Object->GetClass()->GetName(), *FunctionName.ToString());
    return Function;
}

FName FindFunctionNameByDeclaration(const UObject* Object, const std::string& Key)
{
    checkf(Object != nullptr, "%s", "binding a null object to a dynamic delegate");
    UFunction* Function = Object->GetClass()->FindFunctionByDeclaration(Key);
    checkf(Function != nullptr, "the function bound on %s is not reflected; register it in BindReflection",
           *Object->GetName());
    return Function->GetFName();
}
} // namespace ReflectionPrivate
