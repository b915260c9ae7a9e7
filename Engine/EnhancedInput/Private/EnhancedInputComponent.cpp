#include "EnhancedInput/EnhancedInputComponent.h"

#include "CoreUObject/Class.h"
#include "CoreUObject/Function.h"
#include "CoreUObject/Registration.h"
#include "EnhancedInput/InputAction.h"

IMPLEMENT_CLASS(UEnhancedInputComponent, "/Script/EnhancedInput")

UEnhancedInputComponent::UEnhancedInputComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UEnhancedInputComponent::BindReflection(TClassBinder<UEnhancedInputComponent>& B)
{
    B.Config("Input");
}

FEnhancedInputActionEventBinding& UEnhancedInputComponent::BindAction(const UInputAction* Action,
                                                                      ETriggerEvent TriggerEvent, UObject* Object,
                                                                      FName FunctionName)
{
    checkf(Object != nullptr,
           "BindAction by name for %s was given no object; pass the object that owns the "
           "function",
           *FunctionName.ToString());
    checkf(Object->FindFunction(FunctionName) != nullptr,
           "BindAction: %s has no reflected function %s; register it in BindReflection or fix the name",
           *Object->GetClass()->GetName(), *FunctionName.ToString());
    return AddActionEventBinding(Action, TriggerEvent,
                                 FEnhancedInputActionHandlerValueSignature::CreateWeakLambda(
                                     Object, [Object, FunctionName](const FInputActionValue& Value)
                                     { Object->CallFunctionByName(FunctionName, Value); }));
}

bool UEnhancedInputComponent::RemoveBindingByHandle(uint32 Handle)
{
    return EnhancedActionEventBindings.RemoveAll(
               [Handle](const std::unique_ptr<FEnhancedInputActionEventBinding>& Binding)
               { return Binding->GetHandle() == Handle; }) > 0;
}

void UEnhancedInputComponent::ClearActionEventBindings()
{
    EnhancedActionEventBindings.Empty();
}

void UEnhancedInputComponent::InjectInputForAction(const UInputAction* Action, ETriggerEvent TriggerEvent,
                                                   const FInputActionValue& Value)
{
    if (!Action || TriggerEvent == ETriggerEvent::None)
    {
        return;
    }
    // Handles, not pointers: a handler may add or remove bindings while the others wait their turn.
    TArray<uint32> Handles;
    for (const std::unique_ptr<FEnhancedInputActionEventBinding>& Binding : EnhancedActionEventBindings)
    {
        if (Binding->GetAction() == Action && Binding->GetTriggerEvent() == TriggerEvent)
        {
            Handles.Add(Binding->GetHandle());
        }
    }
    for (const uint32 Handle : Handles)
    {
        if (const FEnhancedInputActionEventBinding* Binding = FindBindingByHandle(Handle))
        {
            Binding->Execute(Value);
        }
    }
}

FEnhancedInputActionEventBinding&
UEnhancedInputComponent::AddActionEventBinding(const UInputAction* Action, ETriggerEvent TriggerEvent,
                                               FEnhancedInputActionHandlerValueSignature Delegate)
{
    EnhancedActionEventBindings.Add(std::make_unique<FEnhancedInputActionEventBinding>(
        Action, TriggerEvent, NextBindingHandle++, std::move(Delegate)));
    return *EnhancedActionEventBindings.Last();
}

const FEnhancedInputActionEventBinding* UEnhancedInputComponent::FindBindingByHandle(uint32 Handle) const
{
    for (const std::unique_ptr<FEnhancedInputActionEventBinding>& Binding : EnhancedActionEventBindings)
    {
        if (Binding->GetHandle() == Handle)
        {
            return Binding.get();
        }
    }
    return nullptr;
}
