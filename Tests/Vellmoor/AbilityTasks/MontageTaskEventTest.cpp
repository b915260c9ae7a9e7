/*
 * Checks the ability task that plays a montage and waits for gameplay events: which events it
 * reports, what it does when the montage cannot play, where it changes the root motion scale, and
 * what it exposes to reflection. In most tests a test ability starts the task when it is
 * activated, so montage, rate and event tags must be set before that. The world is then ticked,
 * events are sent, and the ability's log is compared. A log entry ends in the number of ticks so
 * far, so "BlendOut@45" pins down both the callback and its time.
 */
#include "MontageTaskTestFixture.h"

#include "CoreUObject/Class.h"
#include "CoreUObject/Function.h"
#include "CoreUObject/Property.h"

namespace
{
TEST(MontageTaskCases, EventsMatchingTheContainerAreReportedOncePerEvent)
{
    struct FCase
    {
        const char* Name;
        // Becomes the task's tag container. An event passes when its tag equals one of these or is
        // a child of one; matching a single tag of several is enough.
        std::initializer_list<const char*> Filter;
        const char* Sent;
        bool bReported;
    };
    const FCase Cases[] = {
        {"the tag itself", {"Event.Montage"}, "Event.Montage", true},
        {"a child of a filter tag", {"Event.Montage"}, "Event.Montage.Attack", true},
        {"a parent of a filter tag", {"Event.Montage.Attack"}, "Event.Montage", false},
        {"an unrelated tag", {"Event.Montage.Attack"}, "Event.Other", false},
        {"any tag of several", {"Event.Montage.Attack", "Event.Other"}, "Event.Other", true},
        {"an empty container takes every event", {}, "Event.Other", true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FMontageTaskScene Scene;
        // Has to come before Activate, because the task takes its tags when the ability starts it.
        Scene.Ability->EventTags = MontageTestTags(Case.Filter);
        ASSERT_TRUE(Scene.Activate());
        // Moves the clock away from 0, so the "@5" in the log shows that the event was reported
        // when it was sent and not at activation.
        Scene.World.Tick(5);
        Scene.SendEvent(Case.Sent);
        // A second, identical event shows that the task goes on listening after the first: two
        // entries are expected, not one.
        Scene.SendEvent(Case.Sent);
        const std::string Entry = std::string("Event ") + Case.Sent + "@5";
        EXPECT_EQ(Scene.Log(), (Case.bReported ? FLog{Entry, Entry} : FLog{}));
        EXPECT_TRUE(Scene.Ability->Task.IsValid()) << "events never end the task";
    }
}

TEST_F(MontageTaskTest, AReportedEventCarriesItsDataWithTheEventsTag)
{
    ATestMontageCharacter* Victim = World.Spawn<ATestMontageCharacter>();
    ASSERT_TRUE(Activate());
    // EventTag stays unset in the payload. The task has to fill it in from the tag the event was
    // sent with, while the other fields arrive unchanged.
    FGameplayEventData Payload;
    Payload.Instigator = Character;
    Payload.Target = Victim;
    Payload.EventMagnitude = 7.0f;
    Payload.TargetTags = MontageTestTags({"State.Stunned"});
    SendEvent("Event.Montage.Attack", Payload);

    ASSERT_EQ(Ability->ReceivedData.Num(), 1);
    const FGameplayEventData& Received = Ability->ReceivedData[0];
    EXPECT_EQ(Received.EventTag, MontageTestTag("Event.Montage.Attack")) << "the payload carried no tag";
    EXPECT_EQ(Received.Instigator, Character);
    EXPECT_EQ(Received.Target, Victim);
    EXPECT_EQ(Received.EventMagnitude, 7.0f);
    EXPECT_EQ(Received.TargetTags, MontageTestTags({"State.Stunned"}));
}

TEST(MontageTaskCases, AMontageThatDoesNotPlayReportsCancelledAndKeepsTheTask)
{
    struct FCase
    {
        const char* Name;
        // Runs on the finished scene before activation. The lambdas capture nothing, so they
        // convert to plain function pointers.
        void (*Prepare)(FMontageTaskScene&);
        bool bEventsReported;
    };
    // All five rows report Cancelled, but they differ in what is left: in the first three the task
    // still listens for events, while without an animation instance or the game's component it
    // reports none.
    const FCase Cases[] = {
        {"no montage", [](FMontageTaskScene& Scene) { Scene.Ability->Montage = nullptr; }, true},
        {"a montage of no length", [](FMontageTaskScene& Scene) { Scene.Swing->SequenceLength = 0.0f; }, true},
        {"a rate of 0", [](FMontageTaskScene& Scene) { Scene.Ability->Rate = 0.0f; }, true},
        {"no animation instance",
         [](FMontageTaskScene& Scene) { Scene.Character->GetMesh()->SetAnimInstanceClass(nullptr); }, false},
        {"the engine's component",
         [](FMontageTaskScene& Scene)
         {
             auto* Other = Scene.World.Spawn<ATestEngineComponentCharacter>();
             Scene.Character = nullptr;
             Scene.Grant(Other->GetAbilitySystemComponent());
             // Set after Grant, so this row fails because of the component and not for want of a
             // montage.
             Scene.Ability->Montage = Scene.Swing;
         },
         false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FMontageTaskScene Scene;
        Case.Prepare(Scene);
        // Read from the ability, since Scene.Character is null in the last row.
        AActor* Avatar = Scene.Ability->GetAvatarActorFromActorInfo();
        ASSERT_TRUE(Scene.Activate());
        // The entry at 0 means that Cancelled arrives during activation itself, before the world
        // has ticked.
        EXPECT_EQ(Scene.Log(), (FLog{"Cancelled@0"}));
        ASSERT_TRUE(Scene.Ability->Task.IsValid()) << "a montage that did not play does not end the task";
        EXPECT_TRUE(Scene.Ability->Task->IsWaitingOnAvatar());
        EXPECT_EQ(Scene.Ability->Task->GetAvatarActor(), Avatar);

        UAbilitySystemBlueprintLibrary::SendGameplayEventToActor(Avatar, MontageTestTag("Event.Montage"),
                                                                 FGameplayEventData());
        // After 90 ticks there is still no completion or blend-out entry, as no montage was
        // playing. The event was sent before the ticks, hence its "@0".
        Scene.World.Tick(90);
        EXPECT_EQ(Scene.Log(),
                  Case.bEventsReported ? (FLog{"Cancelled@0", "Event Event.Montage@0"}) : (FLog{"Cancelled@0"}));

        // Ending the ability is what finally ends the task. The event sent afterwards must leave
        // the log at its previous length.
        Scene.Ability->K2_EndAbility();
        EXPECT_FALSE(Scene.Ability->Task.IsValid());
        UAbilitySystemBlueprintLibrary::SendGameplayEventToActor(Avatar, MontageTestTag("Event.Montage"),
                                                                 FGameplayEventData());
        EXPECT_EQ(Scene.Ability->Log.Num(), Case.bEventsReported ? 2 : 1) << "the event binding goes with the task";
    }
}

TEST_F(MontageTaskTest, ATaskOfAnInactiveAbilityPlaysItsMontageUnreported)
{
    // The ability was granted but never activated: its task may not report.
    Ability->PlayMontageTask();
    ASSERT_TRUE(Ability->Task.IsValid());
    EXPECT_EQ(Component->GetCurrentMontage(), Swing) << "the montage plays";
    EXPECT_FALSE(Ability->Task->IsWaitingOnAvatar());
    EXPECT_EQ(Ability->OnGameplayAbilityCancelled.NumBindings(), 0);
    // 0.7 is the scale the character had before the task ran. It is left alone here although the
    // montage does play.
    EXPECT_EQ(Character->GetAnimRootMotionTranslationScale(), 0.7f);
    EXPECT_TRUE(Ability->Log.IsEmpty()) << "no Cancelled either";

    SendEvent("Event.Montage");
    // Long enough for the montage to run out by itself, so the checks below cover its natural end
    // and not an interruption.
    World.Tick(90);
    EXPECT_TRUE(Ability->Log.IsEmpty());
    EXPECT_EQ(Component->GetCurrentMontage(), nullptr);
    EXPECT_TRUE(Ability->Task.IsValid()) << "without its end callback the task waits for its ability";
}

TEST(MontageTaskCases, TheRootMotionScaleIsSetAndResetOnlyWhereThisMachineOwnsTheMovement)
{
    struct FCase
    {
        const char* Name;
        ENetRole Role;
        EGameplayAbilityNetExecutionPolicy::Type Policy;
        bool bSet;
    };
    // The scale is changed on the authority whatever the policy, and on an autonomous proxy just
    // when the ability is locally predicted. A simulated proxy leaves it alone even with that
    // policy.
    const FCase Cases[] = {
        {"authority, predicted", ROLE_Authority, EGameplayAbilityNetExecutionPolicy::LocalPredicted, true},
        {"authority, server only", ROLE_Authority, EGameplayAbilityNetExecutionPolicy::ServerOnly, true},
        {"autonomous proxy, predicted", ROLE_AutonomousProxy, EGameplayAbilityNetExecutionPolicy::LocalPredicted, true},
        {"autonomous proxy, local only", ROLE_AutonomousProxy, EGameplayAbilityNetExecutionPolicy::LocalOnly, false},
        {"simulated proxy, predicted", ROLE_SimulatedProxy, EGameplayAbilityNetExecutionPolicy::LocalPredicted, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FMontageTaskScene Scene;
        // Activation happens under the scene's initial role and policy. The row's values are set
        // afterwards, and the task starts with the explicit call below, which is when they have to
        // be in place.
        Scene.Ability->bPlayOnActivate = false;
        ASSERT_TRUE(Scene.Activate());
        Scene.Ability->NetExecutionPolicy = Case.Policy;
        Scene.Character->SetRole(Case.Role);
        Scene.Ability->PlayMontageTask();
        // Three distinct values keep the outcomes apart: 0.7 is untouched, 0.5 is what the task
        // sets, and 1.0 is what it resets to. The reset does not bring back the earlier 0.7.
        EXPECT_EQ(Scene.Character->GetAnimRootMotionTranslationScale(), Case.bSet ? 0.5f : 0.7f);
        Scene.World.Tick(45);
        ASSERT_EQ(Scene.Log(), (FLog{"BlendOut@45"}));
        EXPECT_EQ(Scene.Character->GetAnimRootMotionTranslationScale(), Case.bSet ? 1.0f : 0.7f);
        // Gives the character its authority back before the scene is torn down at the end of the
        // pass.
        Scene.Character->SetRole(ROLE_Authority);
    }
}

TEST(MontageTaskCases, TheDebugStringNamesTheTasksMontageAndTheOnePlaying)
{
    struct FCase
    {
        const char* Name;
        bool bWithMontage;
        bool bReplaceWithKick;
        const char* Expected;
    };
    // The first name is the montage the task was given, the second is whatever plays at the moment
    // of the call. They differ once another montage takes over, and a missing montage is written
    // as None in either place.
    const FCase Cases[] = {
        {"no montage, nothing playing", false, false,
         "PlayMontageAndWaitForEvent. MontageToPlay: None  (Currently Playing): None"},
        {"its montage playing", true, false,
         "PlayMontageAndWaitForEvent. MontageToPlay: Swing  (Currently Playing): Swing"},
        {"another montage playing", true, true,
         "PlayMontageAndWaitForEvent. MontageToPlay: Swing  (Currently Playing): Kick"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FMontageTaskScene Scene;
        if (!Case.bWithMontage)
        {
            Scene.Ability->Montage = nullptr;
        }
        ASSERT_TRUE(Scene.Activate());
        if (Case.bReplaceWithKick)
        {
            // Played directly on the animation instance, past the task, so MontageToPlay remains
            // Swing while the playing montage becomes Kick. No tick follows, and the task must
            // still exist for its text to be read.
            Scene.AnimInstance()->Montage_Play(Scene.MakeMontage("Kick", 2.0f, 0.25f));
        }
        ASSERT_TRUE(Scene.Ability->Task.IsValid());
        EXPECT_EQ(Scene.Ability->Task->GetDebugString().ToStdString(), Case.Expected);
    }
}

TEST(MontageTaskReflection, TheTaskReflectsItsEventsFieldsAndFactory)
{
    FTestWorld World;
    UClass* Class = URPGAbilityTask_PlayMontageAndWaitForEvent::StaticClass();
    EXPECT_EQ(Class->GetPathName().ToStdString(), "/Script/Vellmoor.RPGAbilityTask_PlayMontageAndWaitForEvent");
    EXPECT_TRUE(Class->IsChildOf(UAbilityTask::StaticClass()));
    EXPECT_TRUE(UAbilityTask::StaticClass()->IsChildOf(UGameplayTask::StaticClass()));

    std::vector<std::string> Names;
    for (const auto& Property : Class->GetOwnProperties())
    {
        Names.push_back(Property->GetName().ToStdString());
        // The name has already been added, so the size is 1 for the first property. Sizes 1 to 5
        // are the events, and MontageToPlay is the sixth. The check therefore depends on the
        // events being declared first.
        const bool bEvent = Names.size() <= 5;
        EXPECT_EQ(Property->HasAnyPropertyFlags(EPropertyFlags::BlueprintAssignable), bEvent) << Names.back();
        // Neither events nor fields may be editable or readable as Blueprint variables; Blueprints
        // can just bind to the events.
        EXPECT_FALSE(Property->HasAnyPropertyFlags(EPropertyFlags::Edit | EPropertyFlags::BlueprintVisible))
            << Names.back();
    }
    // Names and declaration order must both match. Adding a field means extending this list, and
    // adding an event also means raising the 5 above.
    EXPECT_EQ(Names, (std::vector<std::string>{"OnCompleted", "OnBlendOut", "OnInterrupted", "OnCancelled",
                                               "EventReceived", "MontageToPlay", "EventTags", "Rate", "StartSection",
                                               "AnimRootMotionTranslationScale", "bStopWhenAbilityEnds"}));

    const UFunction* Factory = Class->FindFunctionByName(FName("PlayMontageAndWaitForEvent"));
    ASSERT_NE(Factory, nullptr);
    // All three flags are required together: a Blueprint can call the factory without already
    // having a task object.
    EXPECT_TRUE(Factory->HasAllFunctionFlags(EFunctionFlags::Static | EFunctionFlags::BlueprintCallable |
                                             EFunctionFlags::Public));
    // Looked up on the base class that declares it. The factory just creates a task, and this is
    // the call that starts it.
    EXPECT_NE(UGameplayTask::StaticClass()->FindFunctionByName(FName("ReadyForActivation")), nullptr);
}
} // namespace
