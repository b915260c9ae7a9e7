#include "EnhancedInput/EnhancedInputActionEventBinding.h"

#include "EnhancedInput/InputAction.h"

FEnhancedInputActionEventBinding::FEnhancedInputActionEventBinding(const UInputAction* InAction,
                                                                   ETriggerEvent InTriggerEvent, uint32 InHandle,
                                                                   FEnhancedInputActionHandlerValueSignature InDelegate)
    : Action(InAction)
    , TriggerEvent(InTriggerEvent)
    , Handle(InHandle)
    , Delegate(std::move(InDelegate))
{
}

void FEnhancedInputActionEventBinding::Execute(const FInputActionValue& Value) const
{
    if (Action.IsValid())
    {
        // A copy: the handler may remove this binding while it runs.
        const FEnhancedInputActionHandlerValueSignature Handler = Delegate;
        Handler.ExecuteIfBound(Value);
    }
}
