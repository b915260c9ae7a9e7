/*
 * Checks the world's timer manager by ticking a test world in frames of 1/60 s and looking at what
 * fired. In the table-driven part a case's Arm function sets the timers, and a log shared by both
 * probes is compared with the text expected at given frame counts; firings append to the log, so
 * it shows their number and order at once. The handle tests look at what a handle reports while
 * its timer is pending, paused, fired or cleared.
 */
#include "EngineTestActors.h"
#include "TestWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace
{
/** What a timer case gets to arm its timers: the world's manager, two probes and a few handles. */
struct FTimerCaseContext
{
    FTimerManager& Timers;
    ATimerProbe* First;
    ATimerProbe* Second;
    // Arming through a handle whose timer is pending replaces that timer, so timers meant to run
    // side by side take separate entries.
    FTimerHandle Handles[3];
};

struct FTimerCase
{
    const char* Name;
    std::function<void(FTimerCaseContext&)> Arm;
    /** Frames of 1/60 s to tick, and the log expected after them, checked in order. */
    TArray<std::pair<int32, FString>> Checkpoints;
};

// GoogleTest finds this overload through the argument's type and shows the case's name in its
// messages instead of the raw bytes.
void PrintTo(const FTimerCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

FTimerDelegate Record(ATimerProbe* Probe, const char* Label)
{
    return FTimerDelegate::CreateUObject(Probe, &ATimerProbe::Record, FString(Label));
}

class TimerCases : public testing::TestWithParam<FTimerCase>
{
};

TEST_P(TimerCases, FireAsArmed)
{
    FTestWorld World;
    FString Log;
    ATimerProbe* First = World.Spawn<ATimerProbe>();
    ATimerProbe* Second = World.Spawn<ATimerProbe>();
    First->Log = &Log;
    Second->Log = &Log;
    FTimerCaseContext Context{World->GetTimerManager(), First, Second, {}};
    GetParam().Arm(Context);

    int32 Ticked = 0;
    for (const auto& [Frames, Expected] : GetParam().Checkpoints)
    {
        // Checkpoint frames count from the start and not from the previous checkpoint, so just the
        // difference is ticked: 35, 36 and 120 tick 35, 1 and 84 frames. Within a case they must
        // not decrease.
        World.Tick(Frames - Ticked);
        Ticked = Frames;
        EXPECT_EQ(Log, Expected) << "after " << Frames << " frames";
    }
}

const FTimerCase Cases[] = {
    {"OneShotFiresInTheFrameItsTimeIsReached",
     [](FTimerCaseContext& C) { C.Timers.SetTimer(C.Handles[0], Record(C.First, "A"), 0.6f, false); },
     {{35, ""}, {36, "A"}, {120, "A"}}},
    {"ArmingAPendingHandleReplacesItsTimer",
     [](FTimerCaseContext& C)
     {
         // A would have fired at frame 30, so the empty log at 45 shows that it was replaced; B
         // comes at 60.
         C.Timers.SetTimer(C.Handles[0], Record(C.First, "A"), 0.5f, false);
         C.Timers.SetTimer(C.Handles[0], Record(C.First, "B"), 1.0f, false);
     },
     {{45, ""}, {60, "B"}, {120, "B"}}},
    {"RateZeroArmsNothingAndClearsThePendingTimer",
     [](FTimerCaseContext& C)
     {
         C.Timers.SetTimer(C.Handles[0], Record(C.First, "A"), 0.5f, false);
         // Rates of zero and below arm nothing. This call also goes through a handle with a
         // pending timer and thereby cancels A.
         C.Timers.SetTimer(C.Handles[0], Record(C.First, "B"), 0.0f, false);
         C.Timers.SetTimer(C.Handles[1], Record(C.First, "C"), -1.0f, false);
     },
     {{120, ""}}},
    {"ClearAllTimersForObjectCancelsOnlyThatObjectsTimers",
     [](FTimerCaseContext& C)
     {
         C.Timers.SetTimer(C.Handles[0], Record(C.First, "A"), 0.1f, false);
         C.Timers.SetTimer(C.Handles[1], Record(C.Second, "B"), 0.2f, false);
         // Bound by member function where the others use a delegate: clearing by object has to
         // catch both forms. B, due at frame 12, belongs to the other probe and stays.
         C.Timers.SetTimer(C.Handles[2], C.First, &ATimerProbe::RecordX, 0.3f, true);
         C.Timers.ClearAllTimersForObject(C.First);
     },
     {{60, "B"}}},
    {"DueTimersFireEarliestFirstAndTiesInArmingOrder",
     [](FTimerCaseContext& C)
     {
         // All three are due within the first frame of about 0.0167 s. The earlier time goes
         // first, so A comes last although it was armed first; B and C tie and keep their arming
         // order.
         C.Timers.SetTimer(C.Handles[0], Record(C.First, "A"), 0.012f, false);
         C.Timers.SetTimer(C.Handles[1], Record(C.First, "B"), 0.004f, false);
         C.Timers.SetTimer(C.Handles[2], Record(C.Second, "C"), 0.004f, false);
     },
     {{1, "BCA"}}},
    {"TimerOfADestroyedActorDoesNotFire",
     [](FTimerCaseContext& C)
     {
         C.Timers.SetTimer(C.Handles[0], Record(C.First, "A"), 0.1f, false);
         C.Timers.SetTimer(C.Handles[1], Record(C.Second, "B"), 0.1f, false);
         // Both timers are due at frame 6, so B in the log proves that the moment was reached and
         // that only A was dropped.
         C.First->Destroy();
     },
     {{60, "B"}}},
    {"TimerOfAnObjectDestroyedBehindTheWorldsBackDoesNotFire",
     [](FTimerCaseContext& C)
     {
         C.Timers.SetTimer(C.Handles[0], Record(C.First, "A"), 0.1f, true);
         // Kills the object without going through Destroy. The timer loops, so even a late firing
         // would show up in the log.
         C.First->MarkPendingKill();
     },
     {{60, ""}}},
    {"PayloadIsPassedAfterTheCallsOwnArguments",
     [](FTimerCaseContext& C)
     {
         C.Timers.SetTimer(C.Handles[0],
                           FTimerDelegate::CreateUObject(C.First, &ATimerProbe::RecordPair, FString("x"), 7), 0.1f,
                           false);
     },
     {{60, "x7"}}},
    {"LoopingTimerShorterThanAFrameFiresOncePerElapsedPeriod",
     [](FTimerCaseContext& C) { C.Timers.SetTimer(C.Handles[0], Record(C.First, "L"), 0.005f, true); },
     {{1, "LLL"}, {2, "LLLLLL"}}},
    {"LoopingTimerWithFirstDelayThenItsRate",
     [](FTimerCaseContext& C) { C.Timers.SetTimer(C.Handles[0], Record(C.First, "L"), 1.0f, true, 0.1f); },
     {{6, "L"}, {65, "L"}, {66, "LL"}, {126, "LLL"}}},
    {"TimerArmedFromACallbackWaitsForTheNextTick",
     [](FTimerCaseContext& C)
     {
         // The rate is 1 with a first delay of 0, because a rate of 0 would arm nothing, while a
         // zero delay is due at the first tick. If a timer armed inside the callback ran in the
         // same tick, the log would hold more than one C after frame 1.
         C.Timers.SetTimer(C.First->ChainHandle, FTimerDelegate::CreateUObject(C.First, &ATimerProbe::Chain), 1.0f,
                           false, 0.0f);
     },
     {{1, "C"}, {3, "CCC"}}},
};

// The case's name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Timers, TimerCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<FTimerCase>& Info) { return Info.param.Name; });

TEST(TimerHandles, ClearingAndRateZeroInvalidateAndAFiredHandleNamesNothing)
{
    FTestWorld World;
    FTimerManager& Timers = World->GetTimerManager();
    FTimerHandle Handle;
    EXPECT_FALSE(Handle.IsValid());

    Timers.SetTimer(
        Handle, [] {}, 0.5f, false);
    EXPECT_TRUE(Handle.IsValid());
    EXPECT_TRUE(Timers.IsTimerActive(Handle));
    EXPECT_TRUE(Timers.IsTimerPending(Handle));
    EXPECT_FLOAT_EQ(Timers.GetTimerRate(Handle), 0.5f);

    // The next SetTimer resets Handle itself, so the copy is what can still ask about the old
    // timer.
    const FTimerHandle Copy = Handle;
    Timers.SetTimer(
        Handle, [] {}, 0.0f, false);
    EXPECT_FALSE(Handle.IsValid());
    EXPECT_FALSE(Timers.TimerExists(Copy)) << "rate 0 clears the timer the handle named";

    Timers.SetTimer(
        Handle, [] {}, 0.25f, false);
    World.TickSeconds(0.25f);
    EXPECT_TRUE(Handle.IsValid()) << "a fired handle keeps its value";
    EXPECT_FALSE(Timers.TimerExists(Handle));
    // -1 is the answer for a timer that no longer exists, distinct from 0 seconds left.
    EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), -1.0f);

    Timers.SetTimer(
        Handle, [] {}, 0.25f, true);
    Timers.ClearTimer(Handle);
    EXPECT_FALSE(Handle.IsValid());
    EXPECT_EQ(Timers.GetNumTimers(), 0);
}

TEST(TimerHandles, PauseKeepsTheRemainingTimeUntilUnpaused)
{
    FTestWorld World;
    FTimerManager& Timers = World->GetTimerManager();
    int32 Calls = 0;
    FTimerHandle Handle;
    Timers.SetTimer(
        Handle, [&Calls] { ++Calls; }, 0.5f, false);

    World.Tick(15);
    Timers.PauseTimer(Handle);
    EXPECT_TRUE(Timers.IsTimerPaused(Handle));
    EXPECT_FALSE(Timers.IsTimerActive(Handle));
    EXPECT_FALSE(Timers.IsTimerPending(Handle));
    EXPECT_NEAR(Timers.GetTimerRemaining(Handle), 0.25f, 1.0e-4f);
    EXPECT_NEAR(Timers.GetTimerElapsed(Handle), 0.25f, 1.0e-4f);

    // Two seconds pass, far beyond the original due time, and neither the call count nor the
    // remaining time may change.
    World.Tick(120);
    EXPECT_EQ(Calls, 0);
    EXPECT_NEAR(Timers.GetTimerRemaining(Handle), 0.25f, 1.0e-4f);

    Timers.UnPauseTimer(Handle);
    // 15 frames were spent before the pause, so 15 of the 30 that make up 0.5 s are left: nothing
    // after 14, the call on the next one.
    World.Tick(14);
    EXPECT_EQ(Calls, 0);
    World.Tick(1);
    EXPECT_EQ(Calls, 1);
}
} // namespace
