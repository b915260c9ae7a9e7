#include "EnhancedInput/EnhancedPlayerInput.h"

#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/Pawn.h"
#include "Engine/GameFramework/PlayerController.h"
#include "EnhancedInput/EnhancedInputComponent.h"
#include "EnhancedInput/InputAction.h"
#include "EnhancedInput/InputActionValue.h"
#include "EnhancedInput/TriggerEvent.h"

#include <cmath>
#include <cstdlib>

IMPLEMENT_CLASS(UEnhancedPlayerInput, "/Script/EnhancedInput")

void UEnhancedPlayerInput::BindReflection(TClassBinder<UEnhancedPlayerInput>&) {}

UEnhancedPlayerInput::UEnhancedPlayerInput(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

namespace
{
/** Reads up to three finite numbers separated by spaces or commas into OutAxes; false for anything else. */
bool ReadAxes(const FString& Text, FVector& OutAxes)
{
    TArray<FString> Words;
    Text.Replace(",", " ").ParseIntoArray(Words, FString(" "), true);
    if (Words.Num() > 3)
    {
        return false;
    }
    float* Axes[] = {&OutAxes.X, &OutAxes.Y, &OutAxes.Z};
    for (int32 Index = 0; Index < Words.Num(); ++Index)
    {
        const std::string Word = Words[Index].ToStdString();
        char* End = nullptr;
        const float Value = std::strtof(Word.c_str(), &End);
        if (End == Word.c_str() || *End != '\0' || !std::isfinite(Value))
        {
            return false;
        }
        *Axes[Index] = Value;
    }
    return true;
}

const UInputAction* FindBoundAction(const UEnhancedInputComponent& Component, FName ActionName)
{
    for (const auto& Binding : Component.GetActionEventBindings())
    {
        const UInputAction* Action = Binding ? Binding->GetAction() : nullptr;
        if (Action && Action->GetFName() == ActionName)
        {
            return Action;
        }
    }
    return nullptr;
}
} // namespace

UEnhancedInputComponent* UEnhancedPlayerInput::FindPawnInputComponent() const
{
    APlayerController* Controller = GetOuterAPlayerController();
    APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
    return Pawn ? Cast<UEnhancedInputComponent>(Pawn->InputComponent) : nullptr;
}

bool UEnhancedPlayerInput::InjectInputForActionName(FName ActionName, const FString& ValueText, FString& OutError)
{
    UEnhancedInputComponent* Component = FindPawnInputComponent();
    if (!Component)
    {
        OutError =
            FString::Printf("input %s: no possessed pawn with an enhanced input component", *ActionName.ToString());
        return false;
    }
    const UInputAction* Action = FindBoundAction(*Component, ActionName);
    if (!Action)
    {
        OutError = FString::Printf("input %s: the pawn binds no input action of that name", *ActionName.ToString());
        return false;
    }
    const FString Trimmed = ValueText.TrimStartAndEnd();
    FVector Axes(1.0f, 1.0f, 1.0f);
    if (!Trimmed.IsEmpty())
    {
        Axes = FVector::ZeroVector;
        if (!ReadAxes(Trimmed, Axes))
        {
            OutError = FString::Printf("input %s: %s is not a value; give up to three numbers", *ActionName.ToString(),
                                       *Trimmed);
            return false;
        }
    }
    const FInputActionValue Value(Action->ValueType, Axes);
    for (const ETriggerEvent Event : {ETriggerEvent::Started, ETriggerEvent::Triggered, ETriggerEvent::Completed})
    {
        Component->InjectInputForAction(Action, Event, Value);
    }
    return true;
}
