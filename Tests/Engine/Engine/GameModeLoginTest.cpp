/*
 * Covers a player joining a world under a game mode, a map's choice of game mode, and the engine's
 * console commands. The order matters: a game mode is set first, SpawnPlayActor then makes the
 * controller and its pawn, and begin-play comes last. FLoginWorld supplies the engine, a world
 * held before play and a local player, and StartGameMode does the first step.
 */
#include "Engine/Assets/MapLoader.h"
#include "Engine/Components/InputComponent.h"
#include "Engine/GameFramework/Character.h"
#include "Engine/GameFramework/GameModeBase.h"
#include "Engine/GameFramework/GameStateBase.h"
#include "Engine/GameFramework/LocalPlayer.h"
#include "Engine/GameFramework/Pawn.h"
#include "Engine/GameFramework/PlayerController.h"
#include "Engine/GameFramework/PlayerInput.h"
#include "Engine/GameFramework/PlayerStart.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
/** A world that has not begun play, under the engine's game mode with plain characters for players. */
struct FLoginWorld
{
    // Members are built in this order and destroyed in reverse, so the engine exists before the
    // world and outlives it. The false holds back begin-play until a test calls World.BeginPlay().
    FTestEngine Engine;
    FTestWorld World{false};
    ULocalPlayer* Player = NewObject<ULocalPlayer>();

    AGameModeBase* StartGameMode()
    {
        // An ASSERT cannot be used in a function that returns a value, so a failure is noted here
        // and null is passed to the caller.
        EXPECT_TRUE(World->SetGameMode(AGameModeBase::StaticClass()));
        AGameModeBase* GameMode = World->GetAuthGameMode();
        if (GameMode)
        {
            // Has to be set before SpawnPlayActor, which creates the pawn from this class.
            GameMode->DefaultPawnClass = ACharacter::StaticClass();
        }
        return GameMode;
    }
};
} // namespace

TEST(GameModeLogin, ThePlayersControllerPossessesAPawnAtThePlayerStartBeforeAnythingBeginsPlay)
{
    FLoginWorld Login;
    // Placed before the login, with a location and yaw that are not zero, so a pawn left at the
    // defaults would fail the comparisons below.
    APlayerStart* Start = Login.World->SpawnActor<APlayerStart>(
        APlayerStart::StaticClass(), FVector(10.0f, 20.0f, 30.0f), FRotator(0.0f, 90.0f, 0.0f));
    AGameModeBase* GameMode = Login.StartGameMode();
    ASSERT_NE(GameMode, nullptr);
    ASSERT_NE(GameMode->GameState, nullptr) << "the game mode spawns its game state";
    EXPECT_FALSE(Login.World->SetGameMode(AGameModeBase::StaticClass())) << "one game mode per world";

    APlayerController* Controller = Login.World->SpawnPlayActor(Login.Player);
    ASSERT_NE(Controller, nullptr);
    EXPECT_EQ(Controller->Player, Login.Player);
    EXPECT_EQ(Login.Player->PlayerController, Controller);
    ASSERT_NE(Controller->PlayerInput, nullptr);
    APawn* Pawn = Controller->GetPawn();
    ASSERT_NE(Pawn, nullptr);
    EXPECT_EQ(Pawn->Controller, Controller);
    EXPECT_EQ(Pawn->GetActorLocation(), Start->GetActorLocation());
    EXPECT_EQ(Controller->GetControlRotation(), Start->GetActorRotation());
    EXPECT_NE(Pawn->InputComponent, nullptr) << "possession builds the pawn's input";
    // Login alone must not begin play for anything it spawned; the same walk after BeginPlay
    // expects the opposite.
    for (AActor* Actor : Login.World->GetActors())
    {
        EXPECT_FALSE(Actor->HasActorBegunPlay()) << *Actor->GetName();
    }

    Login.World.BeginPlay();
    EXPECT_TRUE(GameMode->GameState->HasBegunPlay());
    for (AActor* Actor : Login.World->GetActors())
    {
        EXPECT_TRUE(Actor->HasActorBegunPlay()) << *Actor->GetName();
    }
}

TEST(GameModeLogin, WithoutAPlayerStartThePawnStartsAtTheOriginAndWithoutAGameModeNobodyJoins)
{
    FLoginWorld Login;
    // This has to come before StartGameMode, because the refusal depends on the world having no
    // game mode.
    EXPECT_EQ(Login.World->SpawnPlayActor(Login.Player), nullptr) << "no game mode: no login";
    EXPECT_FALSE(Login.World->SetGameMode(nullptr));
    EXPECT_FALSE(Login.World->SetGameMode(APawn::StaticClass())) << "a pawn is no game mode";
    Login.StartGameMode();
    APlayerController* Controller = Login.World->SpawnPlayActor(Login.Player);
    ASSERT_NE(Controller, nullptr);
    ASSERT_NE(Controller->GetPawn(), nullptr);
    EXPECT_EQ(Controller->GetPawn()->GetActorLocation(), FVector::ZeroVector);
}

TEST(GameModeLogin, TheLevelsWorldSettingsNameItsGameModeAndBadOnesAreSkipped)
{
    FLoginWorld Login;
    FMapLoader::LoadMapText(Login.World.Get(), "[WorldSettings]\nDefaultGameMode=/Script/Engine.GameModeBase\n",
                            "Test");
    EXPECT_EQ(Login.World->GameModeOverride, AGameModeBase::StaticClass());
    // Pawn is a real class but no game mode, the second path finds no class, and the third line
    // names no game mode. The result is 0 each time because the loader counts placed actors and
    // this text has no [Actor] section.
    for (const char* Bad :
         {"DefaultGameMode=/Script/Engine.Pawn", "DefaultGameMode=/Script/Nowhere.Nothing", "Gravity=-1"})
    {
        // A fresh world for each line, so an override left by one cannot affect the next.
        FLoginWorld Other;
        EXPECT_EQ(FMapLoader::LoadMapText(Other.World.Get(), FString("[WorldSettings]\n") + Bad + "\n", "Test"), 0);
        EXPECT_EQ(Other.World->GameModeOverride, nullptr) << Bad;
    }
}

TEST(GameModeLogin, TheEnginesConsoleQuitsRunsPlayerCommandsAndNamesWhatItDoesNotKnow)
{
    FLoginWorld Login;
    Login.StartGameMode();
    Login.World->SpawnPlayActor(Login.Player);
    Login.World.BeginPlay();
    FString Error;
    EXPECT_FALSE(Login.Engine->Exec(Login.World.Get(), "Frobnicate now", Error));
    // The error repeats the whole command with its argument, not just the first word.
    EXPECT_TRUE(Error.Equals("Command not recognized: Frobnicate now")) << *Error;
    // True means that the command was recognised, not that it achieved anything.
    EXPECT_TRUE(Login.Engine->Exec(Login.World.Get(), "input IA_Jump", Error))
        << "the player input's command runs (and reports on its own that the engine's input has no actions)";
    EXPECT_FALSE(Login.Engine->IsExitRequested());
    // Case and surrounding spaces are ignored, and quitting only raises a request, so the test
    // carries on and can read it.
    EXPECT_TRUE(Login.Engine->Exec(Login.World.Get(), "  QUIT ", Error));
    EXPECT_TRUE(Login.Engine->IsExitRequested());
}
