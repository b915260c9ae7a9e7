/*
 * Exercises three engine services on a FTestEngine made fresh for each test: the on-screen message
 * list, garbage collection paced by the engine's own Tick, and the collection interval that Init
 * reads from configuration. While a FTestEngine lives, GEngine points at it, so it has to be
 * constructed before the global is used. The collection tests go through the object itself and
 * vary its interval, directly or through a scoped configuration file.
 */
#include "CoreUObject/WeakObjectPtr.h"
#include "Engine/GameFramework/Actor.h"
#include "TempProject.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
TEST(OnScreenDebugMessages, KeyMinusOneAppendsAndAKeyReplacesItsLineInPlace)
{
    FTestEngine Engine;
    GEngine->AddOnScreenDebugMessage(-1, 2.0f, FColor::Red, "first");
    GEngine->AddOnScreenDebugMessage(7, 5.0f, FColor::Yellow, "keyed");
    // Key -1 matches no earlier line, so the same text is kept twice, at 0 and 2, while the second
    // call with key 7 rewrites index 1.
    GEngine->AddOnScreenDebugMessage(-1, 2.0f, FColor::Red, "first");
    GEngine->AddOnScreenDebugMessage(7, 15.0f, FColor::Green, "replaced");

    const TArray<FOnScreenDebugMessage>& Messages = GEngine->GetOnScreenDebugMessages();
    ASSERT_EQ(Messages.Num(), 3);
    EXPECT_EQ(Messages[0].ScreenMessage, "first");
    EXPECT_EQ(Messages[1].ScreenMessage, "replaced");
    EXPECT_EQ(Messages[1].DisplayColor, FColor::Green);
    EXPECT_FLOAT_EQ(Messages[1].TimeToDisplay, 15.0f);
    EXPECT_EQ(Messages[2].ScreenMessage, "first");

    GEngine->RemoveOnScreenDebugMessage(7);
    EXPECT_EQ(GEngine->GetOnScreenDebugMessages().Num(), 2);
}

TEST(OnScreenDebugMessages, EachTestEngineStartsEmptyAndRestoresTheEngineBefore)
{
    UEngine* Before = GEngine;
    {
        FTestEngine Engine;
        EXPECT_EQ(GEngine, Engine.Get());
        EXPECT_TRUE(GEngine->GetOnScreenDebugMessages().IsEmpty());
    }
    EXPECT_EQ(GEngine, Before);
}

TEST(GarbageCollectionDuringPlay, TheEngineFrameFreesDestroyedActorsOnceItsIntervalHasPassed)
{
    FTestEngine Engine;
    FTestWorld World;
    Engine->SetGameWorld(World.Get());
    Engine->TimeBetweenPurgingPendingKillObjects = 1.0f;
    AActor* Actor = World.Spawn<AActor>();
    // GetEvenIfPendingKill still answers for a destroyed actor, so null here means its memory was
    // really collected.
    const FWeakObjectPtr Weak(Actor);
    Actor->Destroy();

    // Thirty frames make half of the 1.0 second interval, so a frame is 1/60 s. The next 31 bring
    // the total to 61/60 s, one frame past the interval, which leaves room for rounding.
    for (int32 Frame = 0; Frame < 30; ++Frame)
    {
        Engine->Tick(FTestWorld::DeltaSeconds);
    }
    EXPECT_NE(Weak.GetEvenIfPendingKill(), nullptr) << "half the interval: still in memory";
    for (int32 Frame = 0; Frame < 31; ++Frame)
    {
        Engine->Tick(FTestWorld::DeltaSeconds);
    }
    EXPECT_EQ(Weak.GetEvenIfPendingKill(), nullptr);
    // World is destroyed before Engine, in reverse order of declaration, so the engine has to let
    // go of it first.
    Engine->SetGameWorld(nullptr);
}

struct FCollectionSettingCase
{
    const char* Name;
    const char* Settings;
    float ExpectedInterval;
};

class GarbageCollectionSettings : public ::testing::TestWithParam<FCollectionSettingCase>
{
};

TEST_P(GarbageCollectionSettings, InitReadsTheIntervalFromTheEngineConfiguration)
{
    const FScopedConfigFile Config(GEngineIni, GetParam().Settings);
    FTestEngine Engine;
    Engine->Init();
    EXPECT_FLOAT_EQ(Engine->TimeBetweenPurgingPendingKillObjects, GetParam().ExpectedInterval);
}

// An empty file and an unreadable number both leave 61.1, and collecting every frame wins over the
// 5 beside it by making the interval 0.
const FCollectionSettingCase CollectionSettingCases[] = {
    {"EnginesDefault", "", 61.1f},
    {"Interval", "[/Script/Engine.GarbageCollectionSettings]\ngc.TimeBetweenPurgingPendingKillObjects=5\n", 5.0f},
    {"NotANumber", "[/Script/Engine.GarbageCollectionSettings]\ngc.TimeBetweenPurgingPendingKillObjects=soon\n", 61.1f},
    {"EveryFrame",
     "[/Script/Engine.GarbageCollectionSettings]\ngc.TimeBetweenPurgingPendingKillObjects=5\n"
     "gc.CollectGarbageEveryFrame=True\n",
     0.0f},
};
INSTANTIATE_TEST_SUITE_P(Cases, GarbageCollectionSettings, ::testing::ValuesIn(CollectionSettingCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });
} // namespace
