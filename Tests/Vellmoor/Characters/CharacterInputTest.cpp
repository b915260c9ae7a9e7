/*
 * Tests how a possessed character turns tagged input actions into movement, camera turning and
 * script events. A typical test builds its own FInputScene, possesses a character, fires an action
 * by tag, and then reads the pending movement vector on the character, RotationInput on the
 * controller, or the character's Events list. Firing only queues movement and rotation; the two
 * next-frame tests tick the world to see them applied. Other tests cover the order of the
 * bindings, missing configuration, a missing controller and the flags of the reflected functions.
 */
#include "Characters/RPGCharacterBase.h"
#include "CoreUObject/Function.h"
#include "Engine/Components/CharacterMovementComponent.h"
#include "InputTestFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Fed in as a bad axis value. A NaN that reached a result would fail the comparisons, because it
// is not near or equal to any number.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

FInputActionValue Axes(float X, float Y)
{
    return FInputActionValue(FVector2D(X, Y));
}

// Compares with a small tolerance because turning a vector by 90 degrees leaves tiny rounding
// residues where the exact answer is 0. A failure is reported at the line in this helper, so the
// table tests add a SCOPED_TRACE to name the case.
void ExpectVectorNear(const FVector& Actual, const FVector& Expected)
{
    EXPECT_TRUE(Actual.Equals(Expected, 1.0e-5f))
        << "got " << Actual.ToString().ToStdString() << ", expected " << Expected.ToString().ToStdString();
}
} // namespace

TEST(CharacterInputTest, PossessionBindsTheTenTagsInOrderOnTheConfiguredComponent)
{
    FInputScene Scene;
    ATestInputCharacter* Character = Scene.Possess();
    URPGEnhancedInputComponent* Input = Scene.InputOf(Character);
    // Stops the test here on null, since the bindings are read through this pointer below.
    ASSERT_NE(Input, nullptr) << "DefaultInputComponentClass in Config/DefaultInput.ini names the game's component";

    const FRPGNativeInputTags& Tags = FInputScene::Tags();
    // The expected binding order: the entry at index N is the tag that binding N must serve.
    const FGameplayTag* Order[] = {&Tags.InputTag_Move,    &Tags.InputTag_Look_Mouse, &Tags.InputTag_Look_Stick,
                                   &Tags.InputTag_Attack,  &Tags.InputTag_Jump,       &Tags.InputTag_HeavyAttack,
                                   &Tags.InputTag_Sprint,  &Tags.InputTag_Dodge,      &Tags.InputTag_Menu_Pause,
                                   &Tags.InputTag_Interact};
    const auto& Bindings = Input->GetActionEventBindings();
    // Must be an ASSERT: the loop runs to Bindings.Num() and indexes Order with it, so an eleventh
    // binding would read past the array.
    ASSERT_EQ(Bindings.Num(), 10);
    for (int32 Index = 0; Index < Bindings.Num(); ++Index)
    {
        SCOPED_TRACE(Order[Index]->ToString().ToStdString());
        EXPECT_EQ(Bindings[Index]->GetAction(), Scene.ActionFor(*Order[Index]));
        EXPECT_EQ(Bindings[Index]->GetTriggerEvent(), ETriggerEvent::Triggered);
        // The delegate has to target the character itself, not the controller or the component.
        EXPECT_EQ(Bindings[Index]->GetDelegate().GetUObject(), Character);
    }
}

TEST(CharacterInputTest, TagsWithoutAnActionAreLeftOutAndTheOthersStillBound)
{
    FInputScene Scene;
    const FRPGNativeInputTags& Tags = FInputScene::Tags();
    // The entries are removed before Possess because the bindings are made during possession.
    Scene.Config->TaggedInputActions.RemoveAll(
        [&Tags](const FTaggedInputAction& Entry)
        { return Entry.InputTag == Tags.InputTag_Look_Stick || Entry.InputTag == Tags.InputTag_Jump; });
    ATestInputCharacter* Character = Scene.Possess();

    const auto& Bindings = Scene.InputOf(Character)->GetActionEventBindings();
    // Ten tags less the two removed.
    ASSERT_EQ(Bindings.Num(), 8);
    // The remaining bindings close up without gaps: Look_Mouse stays at 1, Attack moves from 3 to
    // 2 and HeavyAttack from 5 to 3.
    EXPECT_EQ(Bindings[1]->GetAction(), Scene.ActionFor(Tags.InputTag_Look_Mouse));
    EXPECT_EQ(Bindings[2]->GetAction(), Scene.ActionFor(Tags.InputTag_Attack));
    EXPECT_EQ(Bindings[3]->GetAction(), Scene.ActionFor(Tags.InputTag_HeavyAttack));

    // Dodge comes after both removed tags in the binding order, so its event shows that a missing
    // action does not end the binding early.
    Scene.Fire(Character, Tags.InputTag_Dodge, FInputActionValue(true));
    EXPECT_EQ(Character->Events, (TArray<FInputEventRecord>{{"Input_Dodge", FInputActionValue(true)}}));
}

TEST(CharacterInputTest, ACharacterWithoutInputConfigBindsNothing)
{
    FInputScene Scene;
    ATestInputCharacter* Character = Scene.Possess(nullptr);
    // The input component still exists without a config, so the empty result below comes from the
    // missing config and not from a missing component.
    ASSERT_NE(Scene.InputOf(Character), nullptr);
    EXPECT_FALSE(Scene.InputOf(Character)->HasBindings());
}

TEST(CharacterInputTest, MoveFollowsTheControllerHeadingOnly)
{
    struct FMoveCase
    {
        const char* Description;
        FRotator ControlRotation;
        FVector2D Value;
        // X is scaled along the heading's right and Y along its forward, with no normalizing. At
        // yaw 90 forward is (0, 1, 0) and right is (-1, 0, 0), so X = 1 gives (-1, 0, 0). If pitch
        // -60 leaked in, Y = 1 would give about (0, 0.5, -0.87) instead of (0, 1, 0).
        FVector ExpectedInput;
    };
    // clang-format off
    const FMoveCase Cases[] = {
        {"X strafes right of yaw 90",         FRotator(0.0f, 90.0f, 0.0f),    FVector2D(1.0f, 0.0f),  FVector(-1.0f, 0.0f, 0.0f)},
        {"Y goes forward along yaw 90",       FRotator(0.0f, 90.0f, 0.0f),    FVector2D(0.0f, 1.0f),  FVector(0.0f, 1.0f, 0.0f)},
        {"pitch -60 does not tilt X",         FRotator(-60.0f, 90.0f, 0.0f),  FVector2D(1.0f, 0.0f),  FVector(-1.0f, 0.0f, 0.0f)},
        {"pitch -60 does not tilt Y",         FRotator(-60.0f, 90.0f, 0.0f),  FVector2D(0.0f, 1.0f),  FVector(0.0f, 1.0f, 0.0f)},
        {"roll does not tilt either",         FRotator(0.0f, 0.0f, 45.0f),    FVector2D(1.0f, 1.0f),  FVector(1.0f, 1.0f, 0.0f)},
        {"half X is half a right input",      FRotator(0.0f, 0.0f, 0.0f),     FVector2D(0.5f, 0.0f),  FVector(0.0f, 0.5f, 0.0f)},
        {"negative X and Y: left and back",   FRotator(0.0f, 0.0f, 0.0f),     FVector2D(-1.0f, -0.25f), FVector(-0.25f, -1.0f, 0.0f)},
        {"zero adds nothing",                 FRotator(0.0f, 30.0f, 0.0f),    FVector2D(0.0f, 0.0f),  FVector(0.0f, 0.0f, 0.0f)},
        {"a NaN axis counts as 0",            FRotator(0.0f, 0.0f, 0.0f),     FVector2D(NaN, 1.0f),   FVector(1.0f, 0.0f, 0.0f)},
    };
    // clang-format on
    for (const FMoveCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Description);
        // A new scene for each case, because pending movement input accumulates until a frame
        // consumes it and would carry over into the next case.
        FInputScene Scene;
        ATestInputCharacter* Character = Scene.Possess();
        // Set before firing, since the handler turns the axes into a world direction when the
        // input arrives.
        Scene.Controller->SetControlRotation(Case.ControlRotation);
        Scene.Fire(Character, FInputScene::Tags().InputTag_Move, Axes(Case.Value.X, Case.Value.Y));
        ExpectVectorNear(Character->GetPendingMovementInputVector(), Case.ExpectedInput);
    }
}

TEST(CharacterInputTest, MoveInputMovesTheCharacterOnTheNextFrame)
{
    FInputScene Scene;
    ATestInputCharacter* Character = Scene.Possess();
    Scene.Controller->SetControlRotation(FRotator(0.0f, 90.0f, 0.0f));
    const FVector Start = Character->GetActorLocation();

    Scene.Fire(Character, FInputScene::Tags().InputTag_Move, Axes(0.0f, 1.0f));
    // Firing only leaves pending input on the character; the tick is what moves it.
    Scene.World.Tick();

    // Expects full walking speed for the whole first frame, with no build-up. For example, a speed
    // of 600 over 1/60 s would be a step of 10 units, along world +Y because of the yaw of 90.
    const float Step = Character->GetCharacterMovement()->MaxWalkSpeed * FTestWorld::DeltaSeconds;
    ExpectVectorNear(Character->GetActorLocation() - Start, FVector(0.0f, Step, 0.0f));
}

TEST(CharacterInputTest, LookTurnsByValueTimesTurnRateTimesFrameTime)
{
    struct FLookCase
    {
        const char* Description;
        // Selects the tag to fire. Mouse and stick share the same expected numbers, so a separate
        // turn rate for either would show up here.
        bool bStick;
        FVector2D Value;
        // What the pawn hands over before the controller's scaling. For Y = -2 the pitch is -2 ×
        // 45 × 1/60 = -1.5.
        float ExpectedYawInput;
        float ExpectedPitchInput;
    };
    // (1 × 45) × 1/60 = 0.75
    // clang-format off
    const FLookCase Cases[] = {
        {"mouse X turns yaw only",        false, FVector2D(1.0f, 0.0f),   0.75f,  0.0f},
        {"stick X turns the same",        true,  FVector2D(1.0f, 0.0f),   0.75f,  0.0f},
        {"Y is pitch, sign kept",         false, FVector2D(0.0f, -2.0f),  0.0f,   -1.5f},
        {"both axes at once",             true,  FVector2D(-1.0f, 1.0f),  -0.75f, 0.75f},
        {"a NaN axis counts as 0",        false, FVector2D(NaN, 1.0f),    0.0f,   0.75f},
    };
    // clang-format on
    for (const FLookCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Description);
        FInputScene Scene;
        ATestInputCharacter* Character = Scene.Possess();
        const FRPGNativeInputTags& Tags = FInputScene::Tags();
        Scene.Fire(Character, Case.bStick ? Tags.InputTag_Look_Stick : Tags.InputTag_Look_Mouse,
                   Axes(Case.Value.X, Case.Value.Y));

        // The controller scales what the pawn hands it by its own input scales.
        const APlayerController* Controller = Scene.Controller;
        // Taking the scales from the controller keeps the expectation right if their defaults
        // change, including a negative pitch scale.
        EXPECT_FLOAT_EQ(Controller->RotationInput.Yaw, Case.ExpectedYawInput * Controller->InputYawScale);
        EXPECT_FLOAT_EQ(Controller->RotationInput.Pitch, Case.ExpectedPitchInput * Controller->InputPitchScale);
        EXPECT_EQ(Controller->RotationInput.Roll, 0.0f);
    }
}

TEST(CharacterInputTest, LookInputTurnsTheControlRotationOnTheNextFrame)
{
    FInputScene Scene;
    ATestInputCharacter* Character = Scene.Possess();
    Scene.Fire(Character, FInputScene::Tags().InputTag_Look_Mouse, Axes(1.0f, 0.0f));
    // The frame moves the accumulated RotationInput into the control rotation.
    Scene.World.Tick();
    // The expected yaw is absolute, not a difference, so it relies on the control rotation
    // starting at yaw 0 after possession.
    EXPECT_FLOAT_EQ(Scene.Controller->GetControlRotation().Yaw, 0.75f * Scene.Controller->InputYawScale);
    EXPECT_EQ(Scene.Controller->GetControlRotation().Pitch, 0.0f);
}

// The two flags are independent: blocked movement stops moving but not turning, and the main-menu
// flag stops turning but not moving. The four rows cover each combination.
TEST(CharacterInputTest, BlockedMovementAndTheMainMenuCharacterIgnoreTheirInputOnly)
{
    struct FGateCase
    {
        const char* Description;
        bool bBlockedMovement;
        bool bIsMainMenuCharacter;
        bool bMoves;
        bool bTurns;
    };
    // clang-format off
    const FGateCase Cases[] = {
        {"neither",              false, false, true,  true},
        {"blocked movement",     true,  false, false, true},
        {"main-menu character",  false, true,  true,  false},
        {"both",                 true,  true,  false, false},
    };
    // clang-format on
    for (const FGateCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Description);
        FInputScene Scene;
        ATestInputCharacter* Character = Scene.Possess();
        // Set after possession, so the test also shows that the flags are read when input arrives
        // and not when the actions are bound.
        Character->bBlockedMovement = Case.bBlockedMovement;
        Character->bIsMainMenuCharacter = Case.bIsMainMenuCharacter;

        // Both axes are non-zero so that yaw and pitch can each be checked for the look input
        // below.
        Scene.Fire(Character, FInputScene::Tags().InputTag_Move, Axes(1.0f, 1.0f));
        Scene.Fire(Character, FInputScene::Tags().InputTag_Look_Stick, Axes(1.0f, 1.0f));
        EXPECT_EQ(!Character->GetPendingMovementInputVector().IsZero(), Case.bMoves);
        EXPECT_EQ(Scene.Controller->RotationInput.Yaw != 0.0f, Case.bTurns);
        EXPECT_EQ(Scene.Controller->RotationInput.Pitch != 0.0f, Case.bTurns);
    }
}

TEST(CharacterInputTest, MoveInputIsNotForcedPastAControllerThatIgnoresIt)
{
    FInputScene Scene;
    ATestInputCharacter* Character = Scene.Possess();
    // The controller's own ignore setting, as opposed to the character's bBlockedMovement.
    // Movement input added with force would get past it and leave a non-zero pending vector.
    Scene.Controller->SetIgnoreMoveInput(true);
    Scene.Fire(Character, FInputScene::Tags().InputTag_Move, Axes(1.0f, 1.0f));
    EXPECT_TRUE(Character->GetPendingMovementInputVector().IsZero());
}

TEST(CharacterInputTest, MoveAndLookDoNothingWithoutAController)
{
    FInputScene Scene;
    // Spawned but not possessed, so no controller is attached. That is why the handlers are called
    // by name below instead of through Scene.Fire.
    ATestInputCharacter* Character = Scene.World.Spawn<ATestInputCharacter>();
    // Called the way the binding's reflected form calls them.
    Character->CallFunctionByName(FName("Input_Move"), Axes(1.0f, 1.0f));
    Character->CallFunctionByName(FName("Input_Look"), Axes(1.0f, 1.0f));
    EXPECT_TRUE(Character->GetPendingMovementInputVector().IsZero());
    // The scene's own controller does not possess this character, so it must not have been turned
    // either.
    EXPECT_EQ(Scene.Controller->RotationInput, FRotator::ZeroRotator);
}

TEST(CharacterInputTest, TheSevenActionEventsReceiveTheValueUnchanged)
{
    FInputScene Scene;
    ATestInputCharacter* Character = Scene.Possess();
    const FRPGNativeInputTags& Tags = FInputScene::Tags();
    struct FActionCase
    {
        const FGameplayTag* Tag;
        // The event name follows the tag except for Menu_Pause, which arrives as Input_PauseGame.
        const char* Event;
        // The values cover bool, one, two and three axes, so a handler that converted its input to
        // one type would be caught. False and negative values are included to show that events are
        // not filtered by value.
        FInputActionValue Value;
    };
    const FActionCase Cases[] = {
        {&Tags.InputTag_Attack, "Input_Attack", FInputActionValue(true)},
        {&Tags.InputTag_Jump, "Input_Jump", FInputActionValue(0.25f)},
        {&Tags.InputTag_HeavyAttack, "Input_HeavyAttack", FInputActionValue(FVector2D(-0.5f, 0.75f))},
        {&Tags.InputTag_Sprint, "Input_Sprint", FInputActionValue(FVector(1.0f, -2.0f, 3.5f))},
        {&Tags.InputTag_Dodge, "Input_Dodge", FInputActionValue(false)},
        {&Tags.InputTag_Menu_Pause, "Input_PauseGame", FInputActionValue(-1.0e-3f)},
        {&Tags.InputTag_Interact, "Input_Interact", FInputActionValue(FVector(0.0f, 0.0f, -7.0f))},
    };
    // Built up alongside the firing and compared as a whole at the end, which also checks the
    // order and that no action raises a second event.
    TArray<FInputEventRecord> Expected;
    for (const FActionCase& Case : Cases)
    {
        Scene.Fire(Character, *Case.Tag, Case.Value);
        Expected.Add(FInputEventRecord{Case.Event, Case.Value});
    }
    EXPECT_EQ(Character->Events, Expected);
    EXPECT_TRUE(Character->GetPendingMovementInputVector().IsZero()) << "action input neither moves";
    EXPECT_EQ(Scene.Controller->RotationInput, FRotator::ZeroRotator) << "nor turns";
}

TEST(CharacterInputTest, ANativeCharacterIgnoresActionInputItHasNoContentFor)
{
    FInputScene Scene;
    // Uses the base class itself, which has no content to answer the script events.
    ARPGCharacterBase* Character = Scene.Possess<ARPGCharacterBase>();
    // The main check is that this call returns normally when the bound event has no
    // implementation.
    Scene.Fire(Character, FInputScene::Tags().InputTag_Attack, FInputActionValue(true));
    EXPECT_EQ(Scene.InputOf(Character)->GetActionEventBindings().Num(), 10);
}

TEST(CharacterInputTest, InputFunctionsAreReflectedWithTheirRoles)
{
    struct FFunctionCase
    {
        const char* Name;
        // Also decides the Native check below: an event left to content must not carry the Native
        // flag, while Input_Move, Input_Look and BetterJump must.
        bool bScriptEvent;
        // Expected for BetterJump alone; the input handlers are reached through bindings and are
        // not offered to scripts as callable functions.
        bool bCallable;
    };
    const FFunctionCase Cases[] = {
        {"Input_Move", false, false}, {"Input_Look", false, false},       {"Input_Attack", true, false},
        {"Input_Jump", true, false},  {"Input_HeavyAttack", true, false}, {"Input_Sprint", true, false},
        {"Input_Dodge", true, false}, {"Input_PauseGame", true, false},   {"Input_Interact", true, false},
        {"BetterJump", false, true},
    };
    // The class default object is enough to look up functions, so this test needs no scene or
    // possession.
    const UObject* Defaults = ARPGCharacterBase::StaticClass()->GetDefaultObject();
    for (const FFunctionCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const UFunction* Function = Defaults->FindFunction(FName(Case.Name));
        // Ends the whole test at the first missing name, since the flag checks read through the
        // pointer.
        ASSERT_NE(Function, nullptr);
        EXPECT_EQ(Function->HasAllFunctionFlags(EFunctionFlags::ScriptEvent), Case.bScriptEvent);
        EXPECT_EQ(Function->HasAnyFunctionFlags(EFunctionFlags::Native), !Case.bScriptEvent);
        EXPECT_EQ(Function->HasAnyFunctionFlags(EFunctionFlags::BlueprintCallable), Case.bCallable);
    }
}
