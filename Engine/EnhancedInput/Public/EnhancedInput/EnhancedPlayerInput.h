#pragma once

#include "Engine/GameFramework/PlayerInput.h"

class UEnhancedInputComponent;
class UInputAction;

/**
 * The enhanced input system's player input. An input action fired by name goes to the possessed pawn's enhanced
 * input component through UEnhancedInputComponent::InjectInputForAction, as a tap of a key mapped to it: Started,
 * Triggered, then Completed, within the frame.
 */
class UEnhancedPlayerInput : public UPlayerInput
{
    DECLARE_CLASS(UEnhancedPlayerInput, UPlayerInput)

public:
    explicit UEnhancedPlayerInput(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * ValueText is read for the action's value type: empty is pressed (1 on every axis the type has), otherwise
     * one to three numbers separated by spaces or commas ("1", "0 1", "(X=0,Y=1)" is not read). The action is
     * found among the input component's bindings by its object name.
     */
    bool InjectInputForActionName(FName ActionName, const FString& ValueText, FString& OutError) override;

    static void BindReflection(TClassBinder<UEnhancedPlayerInput>& Binder);

private:
    UEnhancedInputComponent* FindPawnInputComponent() const;
};
