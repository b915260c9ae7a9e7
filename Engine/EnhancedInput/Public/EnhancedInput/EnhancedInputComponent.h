#pragma once

#include "Core/Array.h"
#include "Core/Name.h"
#include "Engine/Components/InputComponent.h"
#include "EnhancedInput/EnhancedInputActionEventBinding.h"

#include <memory>
#include <type_traits>

/**
 * The player input component of the enhanced input system: handlers are bound to trigger events of input
 * actions and run, in the order they were bound, when the action fires that event. The component owns its
 * bindings. Input is fired into it with InjectInputForAction (the deterministic stand-in for device input).
 */
class UEnhancedInputComponent : public UInputComponent
{
    DECLARE_CLASS(UEnhancedInputComponent, UInputComponent)

public:
    explicit UEnhancedInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * Binds Object's member Func to TriggerEvent of Action and returns the new binding, which is appended after
     * the earlier ones. Object is held weakly. The returned reference lives until the binding is removed.
     */
    template <class UserClass>
    FEnhancedInputActionEventBinding&
    BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UserClass* Object,
               std::type_identity_t<void (UserClass::*)(const FInputActionValue&)> Func)
    {
        return AddActionEventBinding(Action, TriggerEvent,
                                     FEnhancedInputActionHandlerValueSignature::CreateUObject<UserClass>(Object, Func));
    }

    /**
     * Binds the reflected function FunctionName of Object, which takes one FInputActionValue, so that a content
     * override of it runs. The function must exist when binding.
     */
    FEnhancedInputActionEventBinding& BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent,
                                                 UObject* Object, FName FunctionName);

    /** Every binding, in the order it was made. */
    const TArray<std::unique_ptr<FEnhancedInputActionEventBinding>>& GetActionEventBindings() const
    {
        return EnhancedActionEventBindings;
    }
    bool HasBindings() const { return !EnhancedActionEventBindings.IsEmpty(); }
    /** Removes the binding with that handle; false when there is none. */
    bool RemoveBindingByHandle(uint32 Handle);
    void ClearActionEventBindings();

    /**
     * Fires TriggerEvent of Action with Value now, as the player's input processing does during a frame: every
     * binding of that action and event runs, in binding order. Bindings added or removed by a handler take
     * effect from the next injection on (a removed one does not run).
     */
    void InjectInputForAction(const UInputAction* Action, ETriggerEvent TriggerEvent, const FInputActionValue& Value);

    static void BindReflection(TClassBinder<UEnhancedInputComponent>& Binder);

private:
    FEnhancedInputActionEventBinding& AddActionEventBinding(const UInputAction* Action, ETriggerEvent TriggerEvent,
                                                            FEnhancedInputActionHandlerValueSignature Delegate);
    const FEnhancedInputActionEventBinding* FindBindingByHandle(uint32 Handle) const;

    TArray<std::unique_ptr<FEnhancedInputActionEventBinding>> EnhancedActionEventBindings;
    uint32 NextBindingHandle = 1;
};
