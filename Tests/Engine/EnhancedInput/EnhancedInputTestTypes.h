#pragma once

#include "Core/Array.h"
#include "Engine/GameFramework/Actor.h"
#include "EnhancedInput/InputActionValue.h"

class UEnhancedInputComponent;

/** An actor whose handlers record the values they receive; HandleValue is also a script event content overrides. */
class AInputRecorder : public AActor
{
    DECLARE_CLASS(AInputRecorder, AActor)

public:
    explicit AInputRecorder(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Handler names and values, in call order. */
    TArray<FString> Calls;

    void First(const FInputActionValue& Value) { Record("First", Value); }
    void Second(const FInputActionValue& Value) { Record("Second", Value); }
    /** A script event: without content it does nothing. */
    void OnInput(const FInputActionValue& Value);
    /** Records, then removes every binding of ComponentToClear. */
    void ClearBindings(const FInputActionValue& Value);
    UEnhancedInputComponent* ComponentToClear = nullptr;
    /** A reflected native handler. */
    void NativeHandler(const FInputActionValue& Value) { Record("NativeHandler", Value); }

    void Record(const char* Name, const FInputActionValue& Value) { Calls.Add(FString(Name) + " " + Value.ToString()); }

    static void BindReflection(TClassBinder<AInputRecorder>& Binder);
};

/** Content implementing OnInput. */
class AContentInputRecorder : public AInputRecorder
{
    DECLARE_CLASS(AContentInputRecorder, AInputRecorder)

public:
    explicit AContentInputRecorder(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    void HandleInput(const FInputActionValue& Value) { Record("OnInput", Value); }

    static void BindReflection(TClassBinder<AContentInputRecorder>& Binder);
};
