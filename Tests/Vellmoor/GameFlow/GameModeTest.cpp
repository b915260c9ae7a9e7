/*
 * Checks the game mode's default classes, its match end, its restart and its hold on keyboard
 * navigation, in short-lived test worlds. Two content classes take part: one binds handlers to the
 * script events and records them, the other replaces the native GameOver. Calls are made by name
 * through reflection as well as directly, so that both routes must agree. The navigation switches
 * sit in the Slate application's shared config, which the fixture resets around each test.
 */
#include "CoreUObject/Function.h"
#include "CoreUObject/Registration.h"
#include "Engine/Slate/SlateApplication.h"
#include "Engine/World/World.h"
#include "RPGGameModeBase.h"
#include "RPGGameStateBase.h"
#include "RPGPlayerControllerBase.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
/** Content's game mode: records its events and what HasMatchEnded said while the game-over event ran. */
class AGameModeTestContent : public ARPGGameModeBase
{
    DECLARE_CLASS(AGameModeTestContent, ARPGGameModeBase)

public:
    using ARPGGameModeBase::ARPGGameModeBase;

    // Gets one entry per game-over event: the length tells how often the event ran, the values
    // whether the match had already ended by then.
    TArray<bool> MatchEndedDuringGameOver;
    int32 Restarts = 0;

    void HandleGameOver() { MatchEndedDuringGameOver.Add(HasMatchEnded()); }
    void HandleRestart() { ++Restarts; }

    static void BindReflection(TClassBinder<AGameModeTestContent>& B)
    {
        // Ties the script event to a C++ handler, so the handler runs where a content script's
        // override would.
        B.Override(&ThisClass::K2_OnGameOver, &ThisClass::HandleGameOver);
        B.Override(&ThisClass::K2_DoRestart, &ThisClass::HandleRestart);
    }
};
IMPLEMENT_CONTENT_CLASS(AGameModeTestContent, "/Game/Tests")

/** A native game mode that replaces GameOver: script calls reach the replacement. */
class AGameModeTestNative : public ARPGGameModeBase
{
    DECLARE_CLASS(AGameModeTestNative, ARPGGameModeBase)

public:
    using ARPGGameModeBase::ARPGGameModeBase;

    int32 Replaced = 0;
    // The base version is not called, so HasMatchEnded stays false and shows that the replacement
    // alone ran.
    void GameOver() override { ++Replaced; }
};
IMPLEMENT_CONTENT_CLASS(AGameModeTestNative, "/Game/Tests")

/** The navigation switches are process-wide: each test starts from and leaves the framework's defaults. */
class GameModeTest : public ::testing::Test
{
protected:
    void SetUp() override { Navigation() = FNavigationConfig(); }
    void TearDown() override { Navigation() = FNavigationConfig(); }

    static FNavigationConfig& Navigation() { return FSlateApplication::Get().GetNavigationConfig(); }
    static bool AllNavigation(bool bValue)
    {
        const FNavigationConfig& Config = Navigation();
        // All three switches must equal bValue. With one off and two on, the result is false for
        // either argument, so a half-finished change cannot pass.
        return Config.bTabNavigation == bValue && Config.bKeyNavigation == bValue && Config.bAnalogNavigation == bValue;
    }

    // Called by name, so the check also needs HasMatchEnded to be registered for reflection with a
    // bool result.
    static bool MatchEnded(ARPGGameModeBase* GameMode) { return GameMode->CallFunctionByName<bool>("HasMatchEnded"); }
};

TEST_F(GameModeTest, NamesTheGamesStateAndControllerClasses)
{
    FTestWorld World;
    ARPGGameModeBase* GameMode = World.Spawn<ARPGGameModeBase>();
    EXPECT_EQ(GameMode->GameStateClass.Get(), ARPGGameStateBase::StaticClass());
    EXPECT_EQ(GameMode->PlayerControllerClass.Get(), ARPGPlayerControllerBase::StaticClass());
    EXPECT_TRUE(ARPGGameStateBase::StaticClass()->IsChildOf(AGameStateBase::StaticClass()));
    EXPECT_EQ(ARPGGameStateBase::StaticClass()->GetPathName().ToStdString(), "/Script/Vellmoor.RPGGameStateBase");
    EXPECT_EQ(ARPGGameModeBase::StaticClass()->GetPathName().ToStdString(), "/Script/Vellmoor.RPGGameModeBase");

    // The engine's own game mode must still name its own classes: the game's choice belongs to the
    // derived class and does not alter the base defaults.
    const AGameModeBase* EngineDefault = World.Spawn<AGameModeBase>();
    EXPECT_EQ(EngineDefault->GameStateClass.Get(), AGameStateBase::StaticClass());
    EXPECT_EQ(EngineDefault->PlayerControllerClass.Get(), APlayerController::StaticClass());
}

TEST_F(GameModeTest, GameOverEndsTheMatchOnceAfterItsEvent)
{
    FTestWorld World;
    AGameModeTestContent* GameMode = World.Spawn<AGameModeTestContent>();
    EXPECT_FALSE(MatchEnded(GameMode));

    GameMode->CallFunctionByName("GameOver");
    EXPECT_TRUE(MatchEnded(GameMode));
    // Second request by name, then a third made natively: three requests in all must leave a
    // single entry in MatchEndedDuringGameOver.
    GameMode->CallFunctionByName("GameOver");
    GameMode->GameOver();
    World.Tick(1);

    EXPECT_EQ(GameMode->MatchEndedDuringGameOver, TArray<bool>{false}) << "raised once, before the match ends";
    EXPECT_TRUE(MatchEnded(GameMode));
    const FProperty* GameOverFlag = ARPGGameModeBase::StaticClass()->FindPropertyByName("bGameOver");
    ASSERT_NE(GameOverFlag, nullptr);
    // Content may read the flag but has to go through GameOver to set it.
    EXPECT_TRUE(GameOverFlag->HasAllPropertyFlags(EPropertyFlags::BlueprintReadOnlyAccess | EPropertyFlags::Protected));
    const UFunction* GameOver = ARPGGameModeBase::StaticClass()->FindFunctionByName(FName("GameOver"));
    ASSERT_NE(GameOver, nullptr);
    EXPECT_TRUE(GameOver->HasAllFunctionFlags(EFunctionFlags::BlueprintCallable | EFunctionFlags::Virtual |
                                              EFunctionFlags::Public));

    EXPECT_FALSE(World.Spawn<AGameModeTestContent>()->HasMatchEnded()) << "a new game mode starts afresh";
}

TEST_F(GameModeTest, ScriptCallsReachANativeReplacementOfGameOver)
{
    FTestWorld World;
    AGameModeTestNative* GameMode = World.Spawn<AGameModeTestNative>();
    GameMode->CallFunctionByName("GameOver");
    EXPECT_EQ(GameMode->Replaced, 1);
    EXPECT_FALSE(GameMode->HasMatchEnded());
}

TEST_F(GameModeTest, ResetLevelHandsEveryRestartToContent)
{
    FTestWorld World;
    AGameModeTestContent* GameMode = World.Spawn<AGameModeTestContent>();
    // The first restart comes while the match is running. The two after GameOver bring the count
    // to 3, so neither an ended match nor a repeated request holds the event back.
    GameMode->ResetLevel();
    EXPECT_EQ(GameMode->Restarts, 1);
    EXPECT_FALSE(GameMode->HasMatchEnded());

    GameMode->GameOver();
    GameMode->ResetLevel();
    GameMode->ResetLevel();
    EXPECT_EQ(GameMode->Restarts, 3) << "also after the match ended";
    EXPECT_TRUE(GameMode->HasMatchEnded()) << "a restart leaves the match as it was";
}

TEST_F(GameModeTest, NavigationIsOffFromBeginPlayUntilEndPlay)
{
    struct FCase
    {
        const char* Name;
        bool bDestroyGameMode;
    };
    for (const FCase& Case : {FCase{"destroyed", true}, FCase{"world torn down", false}})
    {
        // Starts from a mixed state, with key navigation off and the rest at their defaults.
        // Restoring the earlier values would leave it off, so the final check can tell that from
        // switching everything on.
        Navigation().bKeyNavigation = false;
        {
            // The false argument leaves begin-play to the explicit call below, which makes room
            // for the check before it.
            FTestWorld World(false);
            ARPGGameModeBase* GameMode = World.Spawn<ARPGGameModeBase>();
            EXPECT_TRUE(Navigation().bTabNavigation) << Case.Name << ": nothing changes before begin-play";
            World.BeginPlay();
            EXPECT_TRUE(AllNavigation(false)) << Case.Name;
            World.TickSeconds(1.0f);
            EXPECT_TRUE(AllNavigation(false)) << Case.Name;
            // In the first case play ends through Destroy, with the world still alive. In the
            // second it ends when World goes out of scope, so the last check has to stand outside
            // this block.
            if (Case.bDestroyGameMode)
            {
                GameMode->Destroy();
                EXPECT_TRUE(AllNavigation(true)) << Case.Name;
            }
        }
        EXPECT_TRUE(AllNavigation(true)) << Case.Name << ": on again, whatever it held before";
    }
}
} // namespace
