/*
 * Checks how an input component keeps bindings of an action and event to a handler, and which
 * handlers an input then runs. The fixture's recorder actor writes down each call as the handler's
 * name and the value, and the tests compare that list with the strings they expect. Handlers are
 * bound by member pointer or by name, and InjectInputForAction drives them without any input
 * device. The last test does without the fixture: it sets the input config and possesses a pawn to
 * see which component class the pawn gets.
 */
#include "EnhancedInput/EnhancedInputComponent.h"
#include "Core/Config.h"
#include "Engine/GameFramework/Pawn.h"
#include "Engine/GameFramework/PlayerController.h"
#include "EnhancedInput/InputAction.h"
#include "EnhancedInputTestTypes.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// Builds the expected list in the same type as Calls, so one comparison covers content, order and
// length.
TArray<FString> Strings(std::initializer_list<const char*> Items)
{
    TArray<FString> Result;
    for (const char* Item : Items)
    {
        Result.Add(FString(Item));
    }
    return Result;
}

/** A recorder with a component of its own and two actions. */
class EnhancedInputComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Recorder = World.Spawn<AInputRecorder>();
        // The recorder is the outer of the component and of both actions. The component is not
        // registered here, as the tests inject input into it directly.
        Input = NewObject<UEnhancedInputComponent>(Recorder);
        Jump = NewObject<UInputAction>(Recorder);
        Move = NewObject<UInputAction>(Recorder);
    }

    FTestWorld World;
    AInputRecorder* Recorder = nullptr;
    UEnhancedInputComponent* Input = nullptr;
    UInputAction* Jump = nullptr;
    UInputAction* Move = nullptr;
};
} // namespace

TEST_F(EnhancedInputComponentTest, InjectedInputRunsTheBindingsOfThatActionAndEventInBindingOrder)
{
    // Second is bound before First, so the expected order can come only from the order of binding.
    // Each NativeHandler binding differs from the injected input in one respect, the action or the
    // event, and so must not run.
    Input->BindAction(Jump, ETriggerEvent::Triggered, Recorder, &AInputRecorder::Second);
    Input->BindAction(Move, ETriggerEvent::Triggered, Recorder, &AInputRecorder::NativeHandler);
    Input->BindAction(Jump, ETriggerEvent::Started, Recorder, &AInputRecorder::NativeHandler);
    Input->BindAction(Jump, ETriggerEvent::Triggered, Recorder, &AInputRecorder::First);

    Input->InjectInputForAction(Jump, ETriggerEvent::Triggered, FInputActionValue(true));
    EXPECT_EQ(Recorder->Calls, Strings({"Second true", "First true"}));

    Recorder->Calls.Empty();
    Input->InjectInputForAction(Jump, ETriggerEvent::Completed, FInputActionValue(true));
    Input->InjectInputForAction(nullptr, ETriggerEvent::Triggered, FInputActionValue(true));
    EXPECT_TRUE(Recorder->Calls.IsEmpty()) << "no binding for that event, or no action";
}

TEST_F(EnhancedInputComponentTest, BindingsHaveDistinctHandlesAndCanBeRemoved)
{
    const uint32 First =
        Input->BindAction(Jump, ETriggerEvent::Triggered, Recorder, &AInputRecorder::First).GetHandle();
    const uint32 Second =
        Input->BindAction(Jump, ETriggerEvent::Triggered, Recorder, &AInputRecorder::Second).GetHandle();
    EXPECT_NE(First, 0u);
    EXPECT_NE(First, Second);

    EXPECT_TRUE(Input->RemoveBindingByHandle(First));
    // The handle is already gone, so this reports false. It must not remove the other binding
    // instead, which the injection below confirms by still reaching Second.
    EXPECT_FALSE(Input->RemoveBindingByHandle(First));
    Input->InjectInputForAction(Jump, ETriggerEvent::Triggered, FInputActionValue(0.5f));
    EXPECT_EQ(Recorder->Calls, Strings({"Second 0.500000"}));

    Input->ClearActionEventBindings();
    EXPECT_FALSE(Input->HasBindings());
}

TEST_F(EnhancedInputComponentTest, BindingsRemovedByAHandlerDoNotRunAfterIt)
{
    // Has to be set before the injection, because ClearBindings uses this pointer to empty the
    // component's bindings while the input is still being handed out.
    Recorder->ComponentToClear = Input;
    Input->BindAction(Jump, ETriggerEvent::Triggered, Recorder, &AInputRecorder::First);
    Input->BindAction(Jump, ETriggerEvent::Triggered, Recorder, &AInputRecorder::ClearBindings);
    Input->BindAction(Jump, ETriggerEvent::Triggered, Recorder, &AInputRecorder::Second);

    Input->InjectInputForAction(Jump, ETriggerEvent::Triggered, FInputActionValue(true));
    // Second was bound to the same input but came after the clear, so removal counts even for an
    // injection already under way.
    EXPECT_EQ(Recorder->Calls, Strings({"First true", "ClearBindings true"}));
    EXPECT_FALSE(Input->HasBindings());
}

TEST_F(EnhancedInputComponentTest, BindingByNameRunsTheReflectedFunctionAndContentOverrides)
{
    AInputRecorder* Content = World.Spawn<AContentInputRecorder>();
    // Three bindings by name on one action: a native function, a script event without content, and
    // the same event with content. The second is bound like the others but has nothing to run, so
    // Recorder logs one call and not two.
    Input->BindAction(Move, ETriggerEvent::Triggered, Recorder, FName("NativeHandler"));
    Input->BindAction(Move, ETriggerEvent::Triggered, Recorder, FName("OnInput"));
    Input->BindAction(Move, ETriggerEvent::Triggered, Content, FName("OnInput"));

    Input->InjectInputForAction(Move, ETriggerEvent::Triggered, FInputActionValue(FVector2D(1.0f, -1.0f)));
    EXPECT_EQ(Recorder->Calls, Strings({"NativeHandler X=1.000000 Y=-1.000000"}))
        << "the native recorder has no content for OnInput";
    // The function that runs is HandleInput, which records itself as OnInput, so this entry shows
    // that the override was reached through the event's name.
    EXPECT_EQ(Content->Calls, Strings({"OnInput X=1.000000 Y=-1.000000"}));
}

TEST_F(EnhancedInputComponentTest, BindingsToDestroyedObjectsOrActionsCallNothing)
{
    AInputRecorder* Doomed = World.Spawn<AInputRecorder>();
    Input->BindAction(Jump, ETriggerEvent::Triggered, Doomed, &AInputRecorder::First);
    Input->BindAction(Move, ETriggerEvent::Triggered, Recorder, &AInputRecorder::First);
    Doomed->Destroy();
    Input->InjectInputForAction(Jump, ETriggerEvent::Triggered, FInputActionValue(true));
    EXPECT_TRUE(Doomed->Calls.IsEmpty());

    Move->MarkPendingKill();
    // Index 1 is the Move binding: the Jump binding stays listed at index 0 even though its actor
    // has been destroyed. A binding gives null for an action that is pending kill.
    EXPECT_EQ(Input->GetActionEventBindings()[1]->GetAction(), nullptr);
    // Runs the binding directly, with no lookup by action. Its recorder is still alive, so the
    // dead action alone must be enough to stop the call.
    Input->GetActionEventBindings()[1]->Execute(FInputActionValue(true));
    EXPECT_TRUE(Recorder->Calls.IsEmpty());
}

TEST(EnhancedInputPossessionTest, APlayerControllerGivesThePawnTheConfiguredInputComponent)
{
    FConfigFile InputConfig;
    InputConfig.ParseText("[/Script/Engine.InputSettings]\n"
                          "DefaultInputComponentClass=/Script/EnhancedInput.EnhancedInputComponent\n");
    // Must be in place before Possess, which is when the pawn gets its input component.
    GConfig->SetFile(GInputIni, std::move(InputConfig));

    FTestWorld World;
    APlayerController* Controller = World.Spawn<APlayerController>();
    APawn* Pawn = World.Spawn<APawn>();
    Controller->Possess(Pawn);
    // Puts an empty config in place as soon as possession is done, so the class chosen here does
    // not carry over into later tests in the same process.
    GConfig->SetFile(GInputIni, FConfigFile());

    EXPECT_NE(Cast<UEnhancedInputComponent>(Pawn->InputComponent), nullptr);
    EXPECT_EQ(UEnhancedInputComponent::StaticClass()->GetConfigName(), FName("Input"));
}
