/*
 * Plays a one-second montage through the montage-and-event task and checks what it reports, on
 * which frame, and when the task, the montage and the ability end. The ability's bound handlers
 * append entries stamped with the world's frame number to a log, and the tests compare that log
 * whole, so an extra, missing or late report fails. Time moves through World.Tick, 60 frames to
 * the second. Fixture tests inherit one scene, while the table-driven ones build a fresh scene per
 * case, so frame counts and logs start again from zero.
 */
#include "MontageTaskTestFixture.h"

namespace
{
TEST_F(MontageTaskTest, AnUninterruptedMontageReportsBlendOutThenCompletedAndEndsTheTask)
{
    ASSERT_TRUE(Activate());
    ASSERT_TRUE(Ability->Task.IsValid());
    URPGAbilityTask_PlayMontageAndWaitForEvent* Task = Ability->Task.Get();
    EXPECT_TRUE(Task->IsActive());
    EXPECT_TRUE(Task->IsWaitingOnAvatar());
    EXPECT_EQ(Component->GetAnimatingAbility(), Ability);
    EXPECT_EQ(Component->GetCurrentMontage(), Swing);
    EXPECT_EQ(Ability->GetCurrentMontage(), Swing);
    // The ability's own scale of 0.5 has replaced the 0.7 that the scene gave the character. Three
    // different values let the later check tell a reset to 1 from a restore.
    EXPECT_EQ(Character->GetAnimRootMotionTranslationScale(), 0.5f);

    // Blend-out starts 0.25 s before the 1 s end, at (1 - 0.25) * 60 = 45. Stopping at 44 proves
    // that nothing is reported a frame early.
    World.Tick(44);
    EXPECT_TRUE(Ability->Log.IsEmpty());
    World.Tick();
    EXPECT_EQ(Log(), (FLog{"BlendOut@45"}));
    EXPECT_EQ(Component->GetAnimatingAbility(), nullptr) << "blending out hands the animation back";
    EXPECT_EQ(Ability->GetCurrentMontage(), nullptr);
    EXPECT_EQ(Character->GetAnimRootMotionTranslationScale(), 1.0f) << "reset to 1, not to the earlier 0.7";
    EXPECT_TRUE(Ability->Task.IsValid()) << "blending out does not end the task";

    World.Tick(15);
    // The list needs its outer parentheses: the preprocessor would otherwise split the macro
    // argument at the comma inside the braces.
    EXPECT_EQ(Log(), (FLog{"BlendOut@45", "Completed@60"}));
    EXPECT_FALSE(Ability->Task.IsValid()) << "the end ends the task";
    EXPECT_TRUE(Ability->IsActive()) << "the task does not end its ability";

    World.Tick(60);
    EXPECT_EQ(Log(), (FLog{"BlendOut@45", "Completed@60"}));
}

TEST(MontageTaskCases, RateAndStartSectionShapeTheTimeline)
{
    struct FCase
    {
        const char* Name;
        float Rate;
        const char* StartSection;
        FLog Expected;
    };
    // The rate shortens the play time but not the blend-out, which stays 0.25 s of world time. At
    // rate 2 the montage ends at frame 30 and blends out 15 frames before, at 15. Rate 2 from the
    // half-way section leaves just 0.25 s, no more than the blend-out itself, so BlendOut comes on
    // the first tick and Completed at 15.
    const FCase Cases[] = {
        {"rate 1 from the start", 1.0f, nullptr, {"BlendOut@45", "Completed@60"}},
        {"rate 2 from the start", 2.0f, nullptr, {"BlendOut@15", "Completed@30"}},
        {"rate 1 from the half-way section", 1.0f, "Recover", {"BlendOut@15", "Completed@30"}},
        {"rate 2 from the half-way section", 2.0f, "Recover", {"BlendOut@1", "Completed@15"}},
        {"an unknown section plays from the start", 1.0f, "Missing", {"BlendOut@45", "Completed@60"}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FMontageTaskScene Scene;
        Scene.Swing->CompositeSections.Add(FCompositeSection{FName("Default"), 0.0f});
        Scene.Swing->CompositeSections.Add(FCompositeSection{FName("Recover"), 0.5f});
        Scene.Ability->Rate = Case.Rate;
        Scene.Ability->StartSection = Case.StartSection ? FName(Case.StartSection) : NAME_None;
        ASSERT_TRUE(Scene.Activate());
        // Runs past the latest expected end, frame 60, so a repeated event would still reach the
        // log.
        Scene.World.Tick(90);
        EXPECT_EQ(Scene.Log(), Case.Expected);
        EXPECT_FALSE(Scene.Ability->Task.IsValid());
    }
}

TEST(MontageTaskCases, AnInterruptionReportsInterruptedOnceAndEndsTheTaskWithoutCompleted)
{
    struct FCase
    {
        const char* Name;
        void (*Interrupt)(FMontageTaskScene&);
        // The frame on which the interrupted montage has blended out and the task is gone: 10 +
        // 0.25 * 60 = 25 when another montage takes over, 10 + 0.1 * 60 = 16 for the stop with its
        // own blend time.
        int32 EndFrame;
    };
    const FCase Cases[] = {
        {"another montage through the component",
         [](FMontageTaskScene& Scene)
         {
             Scene.Component->PlayMontage(nullptr, FGameplayAbilityActivationInfo(),
                                          Scene.MakeMontage("Kick", 2.0f, 0.25f), 1.0f);
         },
         25},
        {"another montage on the animation instance",
         [](FMontageTaskScene& Scene) { Scene.AnimInstance()->Montage_Play(Scene.MakeMontage("Kick", 2.0f, 0.25f)); },
         25},
        {"a stop on the animation instance",
         [](FMontageTaskScene& Scene) { Scene.AnimInstance()->Montage_Stop(0.1f, Scene.Swing); }, 16},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FMontageTaskScene Scene;
        ASSERT_TRUE(Scene.Activate());
        Scene.World.Tick(10);
        Case.Interrupt(Scene);
        Scene.World.Tick();
        EXPECT_EQ(Scene.Log(), (FLog{"Interrupted@11"}));
        // Frame 11 has already been played, so this stops one frame short of the end: 11 + 13 = 24
        // for an end at 25, 11 + 4 = 15 for an end at 16.
        Scene.World.Tick(Case.EndFrame - 12);
        EXPECT_TRUE(Scene.Ability->Task.IsValid()) << "the task lasts while the montage blends out";
        Scene.World.Tick();
        EXPECT_FALSE(Scene.Ability->Task.IsValid());
        Scene.World.Tick(120);
        EXPECT_EQ(Scene.Log(), (FLog{"Interrupted@11"}));
        EXPECT_TRUE(Scene.Ability->IsActive());
    }
}

TEST_F(MontageTaskTest, CancellingTheAbilityStopsTheMontageAndReportsCancelledOnly)
{
    ASSERT_TRUE(Activate());
    World.Tick(10);
    Component->CancelAbilityHandle(Handle);
    // No tick lies between the cancel and this check: Cancelled is reported within the call, still
    // on frame 10, whereas an interruption is reported on the following tick.
    EXPECT_EQ(Log(), (FLog{"Cancelled@10"}));
    EXPECT_FALSE(Ability->IsActive());
    EXPECT_FALSE(Ability->Task.IsValid()) << "the ability's end destroys the task";
    EXPECT_FALSE(AnimInstance()->Montage_IsActive(Swing));
    EXPECT_EQ(Component->GetAnimatingAbility(), nullptr);

    // The stop blends out over the montage's own 0.25 s.
    World.Tick(14);
    EXPECT_EQ(AnimInstance()->GetNumMontageInstances(), 1);
    World.Tick();
    EXPECT_EQ(AnimInstance()->GetNumMontageInstances(), 0);
    World.Tick(60);
    EXPECT_EQ(Log(), (FLog{"Cancelled@10"})) << "no blend-out, interruption or completion for the task's own stop";
}

TEST_F(MontageTaskTest, AnExternalCancelStopsTheMontageReportsCancelledAndEndsOnlyTheTask)
{
    ASSERT_TRUE(Activate());
    World.Tick(10);
    Ability->Task->ExternalCancel();
    EXPECT_EQ(Log(), (FLog{"Cancelled@10"}));
    EXPECT_FALSE(Ability->Task.IsValid());
    EXPECT_TRUE(Ability->IsActive());
    EXPECT_FALSE(AnimInstance()->Montage_IsActive(Swing));
    EXPECT_EQ(Ability->OnGameplayAbilityCancelled.NumBindings(), 0) << "the cancel binding goes with the task";

    // The task was listening for this tag and the ability is still active, so a listener left
    // behind would add an Event entry.
    SendEvent("Event.Montage");
    World.Tick(60);
    EXPECT_EQ(Log(), (FLog{"Cancelled@10"})) << "nor events once the task is gone";
}

TEST(MontageTaskCases, EndingTheAbilityDestroysTheTaskAndStopsTheMontageOnlyWhenAsked)
{
    for (const bool bStopWhenAbilityEnds : {true, false})
    {
        SCOPED_TRACE(bStopWhenAbilityEnds ? "stop when the ability ends" : "keep playing");
        FMontageTaskScene Scene;
        Scene.Ability->bStopWhenAbilityEnds = bStopWhenAbilityEnds;
        ASSERT_TRUE(Scene.Activate());
        Scene.World.Tick(10);
        Scene.Ability->K2_EndAbility();
        EXPECT_FALSE(Scene.Ability->Task.IsValid());
        EXPECT_EQ(Scene.AnimInstance()->Montage_IsActive(Scene.Swing), !bStopWhenAbilityEnds);
        EXPECT_EQ(Scene.Component->GetAnimatingAbility(), nullptr) << "an ended ability no longer animates";

        Scene.SendEvent("Event.Montage");
        // 10 + 34 = 44 is the last frame before Swing's own blend-out, so a kept montage must
        // still count as active here. The next 60 ticks carry it past its end.
        Scene.World.Tick(34);
        EXPECT_EQ(Scene.AnimInstance()->Montage_IsActive(Scene.Swing), !bStopWhenAbilityEnds)
            << "a kept montage plays on to its own blend-out";
        Scene.World.Tick(60);
        EXPECT_EQ(Scene.AnimInstance()->GetNumMontageInstances(), 0);
        EXPECT_TRUE(Scene.Ability->Log.IsEmpty()) << "nothing is reported after the ability ended";
    }
}

TEST_F(MontageTaskTest, AMontageReplacedByTheSameAbilityStillReportsButKeepsTheNewAnimation)
{
    ASSERT_TRUE(Activate());
    World.Tick(10);
    UAnimMontage* Kick = MakeMontage("Kick", 2.0f, 0.25f);
    // This task is made directly, without binding the ability's handlers, so the log below holds
    // reports of the first task alone. Both tasks share one ability, so comparing abilities could
    // not tell whose animation is current; the montage does.
    URPGAbilityTask_PlayMontageAndWaitForEvent* Second =
        URPGAbilityTask_PlayMontageAndWaitForEvent::PlayMontageAndWaitForEvent(
            Ability, FName("Second"), Kick, FGameplayTagContainer(), 1.0f, NAME_None, true, 0.25f);
    Second->ReadyForActivation();
    EXPECT_EQ(Character->GetAnimRootMotionTranslationScale(), 0.25f);

    World.Tick();
    EXPECT_EQ(Log(), (FLog{"Interrupted@11"}));
    EXPECT_EQ(Component->GetAnimatingAbility(), Ability) << "the first montage does not clear the second's animation";
    EXPECT_EQ(Ability->GetCurrentMontage(), Kick);
    EXPECT_EQ(Character->GetAnimRootMotionTranslationScale(), 0.25f) << "nor reset its root-motion scale";
    EXPECT_EQ(Second->GetInstanceName(), FName("Second"));
}

TEST_F(MontageTaskTest, CancellingAfterAnotherMontageReplacedTheTasksStopsNothing)
{
    ASSERT_TRUE(Activate());
    World.Tick(10);
    UAnimMontage* Kick = MakeMontage("Kick", 2.0f, 0.25f);
    ASSERT_GT(Component->PlayMontage(nullptr, FGameplayAbilityActivationInfo(), Kick, 1.0f), 0.0f);
    World.Tick();
    // Swing would blend out until frame 25, so the cancel arrives while the first task still
    // exists. The missing Cancelled therefore comes from the replaced montage, not from a task
    // that had already ended.
    Component->CancelAbilityHandle(Handle);
    EXPECT_EQ(Log(), (FLog{"Interrupted@11"})) << "no Cancelled: the task had nothing left to stop";
    EXPECT_TRUE(AnimInstance()->Montage_IsActive(Kick));
    EXPECT_EQ(Component->GetCurrentMontage(), Kick);
}
} // namespace
