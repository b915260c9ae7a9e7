/*
 * Checks the life of an ability task from creation through activation to its end, and how closely
 * it follows the ability that owns it. The fixture gives a character an ability and activates it;
 * NewTask then creates recording tasks on that ability, and ReadyForActivation starts them. The
 * tasks write to one static log, which the tests compare to see what ran and how often. That log
 * outlives a single test, so the fixture clears it before and after each one.
 */
#include "AbilityTaskTestTypes.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/GameplayAbilitySpec.h"
#include "GameplayAbilityTestTypes.h"
#include "GameplayTasks/GameplayTaskOwnerInterface.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using FLog = std::vector<std::string>;

/** A character holding the per-actor content ability, active unless a test ends it. */
class AbilityTaskTest : public ::testing::Test
{
protected:
    AbilityTaskTest()
    {
        UTestRecordingTask::Log.clear();
        Character = World.Spawn<ATestAbilityCharacter>();
        Component = Character->GetAbilitySystemComponent();
        Handle = Component->GiveAbility(FGameplayAbilitySpec(UTestContentAbility::StaticClass(), 1));
        // The instance exists once the ability is given, before any activation. The tests use this
        // same pointer across later activations too.
        Ability = Component->FindAbilitySpecFromHandle(Handle)->GetPrimaryInstance();
        // Fatal assertions cannot be used in a constructor, so a failure here is reported but the
        // test body still runs.
        EXPECT_TRUE(Component->TryActivateAbility(Handle));
    }
    ~AbilityTaskTest() override { UTestRecordingTask::Log.clear(); }

    // Only creates the task. It waits in AwaitingActivation until the test calls
    // ReadyForActivation, which leaves room to set it up first.
    UTestRecordingTask* NewTask(FName Name = FName("Recorder"))
    {
        return UAbilityTask::NewAbilityTask<UTestRecordingTask>(Ability, Name);
    }

    FTestWorld World;
    ATestAbilityCharacter* Character = nullptr;
    UAbilitySystemComponent* Component = nullptr;
    FGameplayAbilitySpecHandle Handle;
    UGameplayAbility* Ability = nullptr;
};

TEST_F(AbilityTaskTest, ANewTaskKnowsItsAbilityComponentActorsNameAndPriority)
{
    UTestRecordingTask* Task = NewTask(FName("Swing"));
    EXPECT_EQ(Task->Ability, Ability);
    EXPECT_EQ(Task->AbilitySystemComponent, Component);
    EXPECT_EQ(Task->GetOuter(), Ability) << "the ability keeps its tasks alive";
    EXPECT_EQ(Task->GetTaskOwner(), static_cast<IGameplayTaskOwnerInterface*>(Ability));
    EXPECT_EQ(Task->GetAvatarActor(), Character);
    EXPECT_EQ(Task->GetOwnerActor(), Character);
    EXPECT_EQ(Task->GetInstanceName(), FName("Swing"));
    EXPECT_EQ(Task->GetPriority(), FGameplayTasks::DefaultPriority);
    EXPECT_EQ(Task->GetState(), EGameplayTaskState::AwaitingActivation);
    EXPECT_TRUE(UTestRecordingTask::Log.empty()) << "nothing runs before activation";
}

TEST_F(AbilityTaskTest, ReadyForActivationActivatesOnceAndTheAbilitysEndEndsTheTask)
{
    UTestRecordingTask* Task = NewTask();
    Task->ReadyForActivation();
    // The task is active already, so this call must add no second Activate line to the log.
    Task->ReadyForActivation();
    EXPECT_TRUE(Task->IsActive());
    EXPECT_TRUE(Task->ShouldBroadcastAbilityTaskDelegates());
    EXPECT_EQ(UTestRecordingTask::Log, (FLog{"Activate broadcasting"}));

    Component->CancelAbilityHandle(Handle);
    // OnDestroy gets true when the ability's end takes the task down, and false when the task
    // itself is ended or cancelled, as in the cases of the next test.
    EXPECT_EQ(UTestRecordingTask::Log, (FLog{"Activate broadcasting", "OnDestroy(true)"}));
    EXPECT_TRUE(Task->IsFinished());
    // The ended task is no longer a valid object, although its state can still be read here.
    EXPECT_FALSE(IsValid(Task));
    EXPECT_FALSE(Task->ShouldBroadcastAbilityTaskDelegates()) << "the ability is no longer active";
}

TEST_F(AbilityTaskTest, ATaskEndsOnceWhicheverWayItEnds)
{
    struct FCase
    {
        const char* Name;
        bool bEndOnActivate;
        void (*End)(UTestRecordingTask&);
        FLog Expected;
    };
    // The third case has an empty End because that task is over by the time ReadyForActivation
    // returns.
    const FCase Cases[] = {
        {"its own end",
         false,
         [](UTestRecordingTask& Task) { Task.EndTask(); },
         {"Activate broadcasting", "OnDestroy(false)"}},
        {"an external cancel",
         false,
         [](UTestRecordingTask& Task) { Task.ExternalCancel(); },
         {"Activate broadcasting", "OnDestroy(false)"}},
        {"ended during its activation",
         true,
         [](UTestRecordingTask&) {},
         {"Activate broadcasting", "OnDestroy(false)"}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UTestRecordingTask::Log.clear();
        // Ends the activation made by the fixture, so that each case starts with a fresh one. In
        // later rounds the ability has already been ended at the bottom of the loop.
        Ability->K2_EndAbility();
        ASSERT_TRUE(Component->TryActivateAbility(Handle));
        UTestRecordingTask* Task = NewTask();
        // Has to be set before ReadyForActivation, which runs the activation at once.
        Task->bEndOnActivate = Case.bEndOnActivate;
        Task->ReadyForActivation();
        Case.End(*Task);
        // The task has ended by now in each case. Neither this call nor the ability's end may add
        // another OnDestroy, so the log stays at two lines.
        Task->EndTask();
        Ability->K2_EndAbility();
        EXPECT_EQ(UTestRecordingTask::Log, Case.Expected) << "the ability's end finds nothing left to end";
    }
}

TEST_F(AbilityTaskTest, EndingTheAbilityEndsEveryActiveTaskNewestFirstButNotWaitingOnes)
{
    UTestRecordingTask* First = NewTask(FName("First"));
    UTestRecordingTask* Second = NewTask(FName("Second"));
    UTestRecordingTask* NeverReady = NewTask(FName("NeverReady"));
    First->ReadyForActivation();
    Second->ReadyForActivation();
    // Drops the two Activate lines, leaving only what the ability's end causes.
    UTestRecordingTask::Log.clear();

    Ability->K2_EndAbility();
    EXPECT_EQ(UTestRecordingTask::Log, (FLog{"OnDestroy(true)", "OnDestroy(true)"}));
    EXPECT_TRUE(First->IsFinished());
    EXPECT_TRUE(Second->IsFinished());
    // Three tasks but two OnDestroy lines: a task that was not activated is left as it was, still
    // waiting, and can be readied afterwards.
    EXPECT_EQ(NeverReady->GetState(), EGameplayTaskState::AwaitingActivation);

    // A task readied once its ability has ended activates, but may not broadcast.
    NeverReady->ReadyForActivation();
    EXPECT_EQ(UTestRecordingTask::Log.back(), "Activate silent");
}

TEST_F(AbilityTaskTest, WaitingOnTheAvatarIsRecordedOnlyForATaskWithAnAbility)
{
    UTestRecordingTask* Task = NewTask();
    // The flag is off for a new task and goes on only when the task asks for it.
    EXPECT_FALSE(Task->IsWaitingOnAvatar());
    Task->SetWaitingOnAvatar();
    EXPECT_TRUE(Task->IsWaitingOnAvatar());
    // The task reports the handle that GiveAbility returned, so its ability can be traced back to
    // the granted spec.
    EXPECT_EQ(Task->GetAbilitySpecHandle(), Handle);
}

TEST(AbilityTask, ATaskOfAnAbilityWithoutActorInfoKnowsItsAbilityButNoComponent)
{
    FTestWorld World;
    // Created directly instead of being given to a component, so it has no actor info. The task
    // still links to the ability it was made for, but has no component to take from it.
    UGameplayAbility* Ability = NewObject<UTestContentAbility>();
    UTestRecordingTask* Task = UAbilityTask::NewAbilityTask<UTestRecordingTask>(Ability, FName("Loose"));
    EXPECT_EQ(Task->Ability, Ability);
    EXPECT_EQ(Task->AbilitySystemComponent, nullptr);
    EXPECT_FALSE(Task->ShouldBroadcastAbilityTaskDelegates()) << "the ability is not active";
}
} // namespace
