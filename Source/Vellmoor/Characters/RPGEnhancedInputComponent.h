#pragma once

#include "Characters/RPGInputConfig.h"
#include "EnhancedInput/EnhancedInputComponent.h"

/**
 * The game's player input component (named by the input settings' DefaultInputComponentClass): binds handlers
 * to whatever input action the input configuration gives for a native input tag.
 */
class URPGEnhancedInputComponent : public UEnhancedInputComponent
{
    DECLARE_CLASS(URPGEnhancedInputComponent, UEnhancedInputComponent)

public:
    explicit URPGEnhancedInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * Binds Object's Func to TriggerEvent of the action InputConfig gives for InputTag. Binds nothing, silently,
     * when InputConfig is null or has no action for the tag. Binding a tag twice makes two bindings.
     */
    template <class UserClass, typename FuncType>
    void BindActionByTag(const URPGInputConfig* InputConfig, const FGameplayTag& InputTag, ETriggerEvent TriggerEvent,
                         UserClass* Object, FuncType Func)
    {
        if (!InputConfig)
        {
            return;
        }
        if (const UInputAction* Action = InputConfig->FindInputActionForTag(InputTag))
        {
            BindAction(Action, TriggerEvent, Object, Func);
        }
    }
};
