/*
 * Registers the two recorder classes and binds their functions for reflection, so input can be
 * bound to them by name. OnInput only raises a script event, and the content subclass answers it
 * with HandleInput.
 */
#include "EnhancedInputTestTypes.h"

#include "CoreUObject/Registration.h"
#include "EnhancedInput/EnhancedInputComponent.h"

IMPLEMENT_CLASS(AInputRecorder, "/Script/EnhancedInputTests")
IMPLEMENT_CONTENT_CLASS(AContentInputRecorder, "/Game/Tests")

AInputRecorder::AInputRecorder(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void AInputRecorder::OnInput(const FInputActionValue& Value)
{
    VM_RAISE_EVENT(OnInput, Value);
}

void AInputRecorder::ClearBindings(const FInputActionValue& Value)
{
    Record("ClearBindings", Value);
    // ComponentToClear must be set before this handler runs.
    ComponentToClear->ClearActionEventBindings();
}

void AInputRecorder::BindReflection(TClassBinder<AInputRecorder>& B)
{
    // First and Second are not listed here, so tests bind them by member pointer instead.
    VM_SCRIPT_EVENT(B, OnInput, EFunctionFlags::None, "Value");
    VM_FUNCTION(B, NativeHandler, EFunctionFlags::None, "Value");
}

AContentInputRecorder::AContentInputRecorder(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void AContentInputRecorder::BindReflection(TClassBinder<AContentInputRecorder>& B)
{
    B.Override(&AInputRecorder::OnInput, &ThisClass::HandleInput);
}
