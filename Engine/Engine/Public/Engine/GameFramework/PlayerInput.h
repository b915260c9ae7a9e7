#pragma once

#include "Core/Name.h"
#include "Core/UnrealString.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"

class APlayerController;
template <typename T>
class TClassBinder;

/**
 * A player controller's input processing (its outer is the controller). The runtime is headless and reads no
 * devices: the console command "input <InputActionName> [value]" fires an input action by name, as a key mapped
 * to it would, and is the stand-in for the keyboard and the gamepad. Input plug-ins subclass this class; the
 * controller makes one of the class "[/Script/Engine.InputSettings] DefaultPlayerInputClass" names.
 */
class UPlayerInput : public UObject
{
    DECLARE_CLASS(UPlayerInput, UObject)

public:
    explicit UPlayerInput(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    APlayerController* GetOuterAPlayerController() const;

    /**
     * Fires the input action named ActionName with the value ValueText reads as (empty: pressed, 1.0), on the
     * possessed pawn's input, now. False, with the reason in OutError, when nothing could fire; the engine's own
     * input knows no input actions.
     */
    virtual bool InjectInputForActionName(FName ActionName, const FString& ValueText, FString& OutError);

    /** The console command "input": InjectInputForActionName, reporting a failure as an engine message. */
    void Input(FName ActionName, const FString& Value);

    static void BindReflection(TClassBinder<UPlayerInput>& Binder);
};
