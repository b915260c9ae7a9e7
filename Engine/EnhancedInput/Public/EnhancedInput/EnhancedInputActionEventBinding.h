#pragma once

#include "CoreUObject/Delegate.h"
#include "CoreUObject/WeakObjectPtr.h"
#include "EnhancedInput/InputAction.h"
#include "EnhancedInput/InputActionValue.h"
#include "EnhancedInput/TriggerEvent.h"

/** A handler of an input action that takes the action's value. */
DECLARE_DELEGATE_OneParam(FEnhancedInputActionHandlerValueSignature, const FInputActionValue&);

/**
 * One handler bound to one trigger event of one input action, owned by the input component that made it. The
 * action is held weakly, and so is the handler's object: once either is destroyed the binding calls nothing.
 */
class FEnhancedInputActionEventBinding
{
public:
    FEnhancedInputActionEventBinding(const UInputAction* InAction, ETriggerEvent InTriggerEvent, uint32 InHandle,
                                     FEnhancedInputActionHandlerValueSignature InDelegate);

    /** The bound action, or null once it is destroyed. */
    const UInputAction* GetAction() const { return Action.Get(); }
    ETriggerEvent GetTriggerEvent() const { return TriggerEvent; }
    /** Unique within the component that made the binding; never 0. */
    uint32 GetHandle() const { return Handle; }
    const FEnhancedInputActionHandlerValueSignature& GetDelegate() const { return Delegate; }

    /** Calls the handler with Value while its action and object are alive. */
    void Execute(const FInputActionValue& Value) const;

private:
    TWeakObjectPtr<const UInputAction> Action;
    ETriggerEvent TriggerEvent;
    uint32 Handle;
    FEnhancedInputActionHandlerValueSignature Delegate;
};
