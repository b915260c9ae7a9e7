/*
 * Supplies the default player input, which knows no actions. The Input console command tries to
 * inject a value for a named action and logs the reason on failure; a subclass makes it work by
 * overriding the injection.
 */
#include "Engine/GameFramework/PlayerInput.h"

#include "CoreUObject/Registration.h"
#include "Engine/Application/Engine.h"
#include "Engine/GameFramework/PlayerController.h"

IMPLEMENT_CLASS(UPlayerInput, "/Script/Engine")

void UPlayerInput::BindReflection(TClassBinder<UPlayerInput>& B)
{
    VM_FUNCTION(B, Input, EFunctionFlags::Exec, "ActionName", "Value");
}

UPlayerInput::UPlayerInput(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

APlayerController* UPlayerInput::GetOuterAPlayerController() const
{
    // Null when the outer is not a player controller. APlayerController creates its input with
    // itself as outer.
    return Cast<APlayerController>(GetOuter());
}

// Reports failure for every action and explains in OutError how to configure a class that has
// some.
bool UPlayerInput::InjectInputForActionName(FName ActionName, const FString&, FString& OutError)
{
    OutError = FString::Printf("No input action %s: the engine's player input has none; name an input plug-in's "
                               "player input in [/Script/Engine.InputSettings] DefaultPlayerInputClass",
                               *ActionName.ToString());
    return false;
}

void UPlayerInput::Input(FName ActionName, const FString& Value)
{
    FString Error;
    if (!InjectInputForActionName(ActionName, Value, Error) && GEngine)
    {
        GEngine->LogMessage("LogInput", Error);
    }
}
