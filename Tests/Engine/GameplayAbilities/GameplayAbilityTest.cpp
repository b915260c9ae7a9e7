/*
 * Tests an ability's life on its component: granting, activating by handle or tag, cancelling,
 * ending and clearing. Grants return a handle, and tests use it to find the spec, which leads to
 * the instance and the active count. Activations are observed through
 * UTestContentAbility::ActivatedObjects, a static list that outlives a test, so tests that read it
 * reset it first. Each test, and each case of a table, works in a world of its own.
 */
#include "GameplayAbilities/GameplayAbilitySpec.h"
#include "GameplayAbilityTestTypes.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// The result is an invalid handle when the component refuses the grant, so callers that depend on
// it have to check.
FGameplayAbilitySpecHandle Grant(UAbilitySystemComponent* Component, UClass* AbilityClass, int32 Level = 1,
                                 UObject* SourceObject = nullptr)
{
    return Component->GiveAbility(FGameplayAbilitySpec(AbilityClass, Level, INDEX_NONE, SourceObject));
}

TEST(GameplayAbility, ContentActivationRunsOnTheGrantedInstanceUntilContentEndsIt)
{
    FTestWorld World;
    // The list is static, so entries of earlier tests would otherwise break the exact comparison
    // below.
    UTestContentAbility::ActivatedObjects.Reset();
    ATestAbilityActor* Actor = World.Spawn<ATestAbilityActor>();
    UAbilitySystemComponent* Component = Actor->AbilitySystemComponent;

    const FGameplayAbilitySpecHandle Handle = Grant(Component, UTestContentAbility::StaticClass(), 3, Actor);
    ASSERT_TRUE(Handle.IsValid());
    FGameplayAbilitySpec* Spec = Component->FindAbilitySpecFromHandle(Handle);
    ASSERT_NE(Spec, nullptr);
    // The spec refers to the class default object; the object that runs is the separate instance
    // fetched below.
    EXPECT_EQ(Spec->Ability, UTestContentAbility::StaticClass()->GetDefaultObject());
    EXPECT_EQ(Spec->SourceObject, Actor);
    UGameplayAbility* Instance = Spec->GetPrimaryInstance();
    ASSERT_NE(Instance, nullptr);

    EXPECT_TRUE(Component->TryActivateAbility(Handle));
    // A tick passes to show that the ability stays active across a frame until something ends it.
    World.Tick();
    EXPECT_EQ(UTestContentAbility::ActivatedObjects, (TArray<UGameplayAbility*>{Instance}));
    EXPECT_TRUE(Instance->IsActive());
    EXPECT_EQ(Component->FindAbilitySpecFromHandle(Handle)->ActiveCount, 1);
    EXPECT_EQ(Instance->GetCurrentAbilitySpec(), Component->FindAbilitySpecFromHandle(Handle));
    EXPECT_EQ(Instance->GetOwningActorFromActorInfo(), Actor);
    EXPECT_EQ(Instance->GetAvatarActorFromActorInfo(), Actor);
    EXPECT_EQ(Instance->GetAbilitySystemComponentFromActorInfo(), Component);
    // Called by its reflected name, as content would; the 3 is the level passed to Grant.
    EXPECT_EQ(Instance->CallFunctionByName<int32>(FName("GetAbilityLevel")), 3);
    EXPECT_FALSE(Component->TryActivateAbility(Handle)) << "a running per-actor ability does not retrigger";

    // Ending also goes through the reflected name, so the binding is tested along with the
    // behaviour.
    Instance->CallFunctionByName<void>(FName("K2_EndAbility"));
    EXPECT_FALSE(Instance->IsActive());
    EXPECT_FALSE(Component->FindAbilitySpecFromHandle(Handle)->IsActive());
    EXPECT_TRUE(Component->TryActivateAbility(Handle)) << "an ended ability activates again";
    // One entry from the first activation and one from the latest; the refused attempt in between
    // left none.
    EXPECT_EQ(UTestContentAbility::ActivatedObjects.Num(), 2);

    // Two ways to miss: a default handle that was never generated, and a generated one that no
    // grant uses.
    FGameplayAbilitySpecHandle NeverGranted;
    NeverGranted.GenerateNewHandle();
    EXPECT_FALSE(Component->TryActivateAbility(FGameplayAbilitySpecHandle()));
    EXPECT_FALSE(Component->TryActivateAbility(NeverGranted));
}

TEST(GameplayAbility, ActivationByTagMatchesParentTagsAndNothingForAnEmptyQuery)
{
    struct FCase
    {
        // The name is printed on failure to tell the cases apart. A null OwnedLooseTag means the
        // owner gets no extra tag.
        const char* Name;
        FGameplayTagContainer Query;
        const char* OwnedLooseTag;
        bool bExpected;
        TArray<UClass*> ExpectedActivations;
    };
    // A query matches an ability whose own tags, or their parents, cover every tag in it. So
    // Attack finds both abilities, Melee.Heavy finds neither because it is more specific than the
    // ability's tag, and Melee with Ranged finds neither because no single ability has both.
    const TArray<FCase> Cases = {
        {"parent of both",
         TestTags({"Test.Ability.Attack"}),
         nullptr,
         true,
         {UTestContentAbility::StaticClass(), UTestRangedAbility::StaticClass()}},
        {"exact tag", TestTags({"Test.Ability.Attack.Melee"}), nullptr, true, {UTestContentAbility::StaticClass()}},
        {"child of a tag", TestTags({"Test.Ability.Attack.Melee.Heavy"}), nullptr, false, {}},
        {"tags of two abilities",
         TestTags({"Test.Ability.Attack.Melee", "Test.Ability.Attack.Ranged"}),
         nullptr,
         false,
         {}},
        {"empty query", FGameplayTagContainer(), nullptr, false, {}},
        {"owner has a blocked tag of one",
         TestTags({"Test.Ability.Attack"}),
         "Test.State.Stunned",
         true,
         {UTestContentAbility::StaticClass()}},
    };
    for (const FCase& Case : Cases)
    {
        // A fresh world and an emptied list per case keep grants and activations from carrying
        // over.
        FTestWorld World;
        UTestContentAbility::ActivatedObjects.Reset();
        ATestAbilityActor* Actor = World.Spawn<ATestAbilityActor>();
        UAbilitySystemComponent* Component = Actor->AbilitySystemComponent;
        Grant(Component, UTestContentAbility::StaticClass());
        Grant(Component, UTestRangedAbility::StaticClass());
        if (Case.OwnedLooseTag)
        {
            // Added after granting, so the tag blocks activation and not the grant. Only the
            // ranged ability is stopped by Stunned, and the call still returns true because the
            // other one starts.
            Component->AddLooseGameplayTag(TestTag(Case.OwnedLooseTag));
        }

        EXPECT_EQ(Component->TryActivateAbilitiesByTag(Case.Query), Case.bExpected) << Case.Name;
        TArray<UClass*> Activated;
        // Both classes record into the same list, so the class of each object tells which ability
        // ran. The comparison is ordered and expects the order of the grants.
        for (UGameplayAbility* Ability : UTestContentAbility::ActivatedObjects)
        {
            Activated.Add(Ability->GetClass());
        }
        EXPECT_EQ(Activated, Case.ExpectedActivations) << Case.Name;
    }
}

TEST(GameplayAbility, CancelTellsListenersBeforeTheAbilityEndsAndEndingTwiceDoesNothing)
{
    FTestWorld World;
    ATestAbilityActor* Actor = World.Spawn<ATestAbilityActor>();
    UAbilitySystemComponent* Component = Actor->AbilitySystemComponent;
    const FGameplayAbilitySpecHandle Handle = Grant(Component, UTestContentAbility::StaticClass());
    UGameplayAbility* Instance = Component->FindAbilitySpecFromHandle(Handle)->GetPrimaryInstance();
    ASSERT_TRUE(Component->TryActivateAbility(Handle));

    TArray<FString> Log;
    // Writes down whether the ability is still active at the moment of the call, which is how the
    // order of cancel and end is proven.
    Instance->OnGameplayAbilityCancelled.AddLambda(
        [&Log, Instance] { Log.Add(Instance->IsActive() ? "cancelled while active" : "cancelled after the end"); });
    Instance->OnGameplayAbilityEnded.AddLambda([&Log, Instance](UGameplayAbility* Ended)
                                               { Log.Add(Ended == Instance ? "ended" : "ended another"); });
    Component->CancelAbilityHandle(Handle);
    EXPECT_EQ(Log, (TArray<FString>{"cancelled while active", "ended"}));
    EXPECT_FALSE(Instance->IsActive());
    EXPECT_EQ(Component->FindAbilitySpecFromHandle(Handle)->ActiveCount, 0);

    // By now the ability has ended, so neither call may reach the listeners and the log stays at
    // two entries.
    Component->CancelAbilityHandle(Handle);
    Instance->K2_EndAbility();
    EXPECT_EQ(Log.Num(), 2) << "an ended ability neither cancels nor ends again";

    // A second activation of the same instance, with just one new listener. Had the earlier
    // listeners survived, the log would also hold a second "ended".
    ASSERT_TRUE(Component->TryActivateAbility(Handle));
    Instance->OnGameplayAbilityEnded.AddLambda([&Log](UGameplayAbility*) { Log.Add("ended again"); });
    Instance->K2_EndAbility();
    EXPECT_EQ(Log, (TArray<FString>{"cancelled while active", "ended", "ended again"}))
        << "ending is not a cancel, and the end listeners of the last activation were dropped";
}

TEST(GameplayAbility, InstancingPolicyDecidesWhichObjectRunsAndWhereInstancesLive)
{
    struct FCase
    {
        const char* Name;
        UClass* AbilityClass;
        // The two counts are the instances expected right after the grant, split by whether the
        // ability replicates.
        int32 NonReplicatedAtGrant;
        int32 ReplicatedAtGrant;
        bool bRunsOnDefaultObject;
        // Tells whether the instance is still there after EndAbility.
        bool bInstanceOutlivesTheActivation;
    };
    // A policy of one instance per actor creates it at the grant and keeps it; one per execution
    // has none until activation and drops it at the end; a non-instanced ability never has any.
    const FCase Cases[] = {
        {"NonInstanced", UTestNonInstancedAbility::StaticClass(), 0, 0, true, false},
        {"InstancedPerActor", UTestContentAbility::StaticClass(), 1, 0, false, true},
        {"InstancedPerActor, replicated", UTestReplicatedAbility::StaticClass(), 0, 1, false, true},
        {"InstancedPerExecution", UTestRangedAbility::StaticClass(), 0, 0, false, false},
    };
    for (const FCase& Case : Cases)
    {
        FTestWorld World;
        UTestContentAbility::ActivatedObjects.Reset();
        ATestAbilityActor* Actor = World.Spawn<ATestAbilityActor>();
        UAbilitySystemComponent* Component = Actor->AbilitySystemComponent;
        const FGameplayAbilitySpecHandle Handle = Grant(Component, Case.AbilityClass);
        const FGameplayAbilitySpec* Spec = Component->FindAbilitySpecFromHandle(Handle);
        ASSERT_NE(Spec, nullptr) << Case.Name;
        EXPECT_EQ(Spec->NonReplicatedInstances.Num(), Case.NonReplicatedAtGrant) << Case.Name;
        EXPECT_EQ(Spec->ReplicatedInstances.Num(), Case.ReplicatedAtGrant) << Case.Name;
        // A weak pointer does not keep the object alive, so surviving the collection proves that
        // something else holds it. Where no instance was granted it is null, and the sum of 0
        // expects just that.
        const TWeakObjectPtr<UGameplayAbility> GrantedInstance = Spec->GetPrimaryInstance();
        CollectGarbage();
        EXPECT_EQ(GrantedInstance.IsValid(), Case.NonReplicatedAtGrant + Case.ReplicatedAtGrant == 1)
            << Case.Name << ": the granted instance survives a collection";

        ASSERT_TRUE(Component->TryActivateAbility(Handle)) << Case.Name;
        // Must hold before the next line reads the first entry.
        ASSERT_EQ(UTestContentAbility::ActivatedObjects.Num(), 1) << Case.Name;
        const TWeakObjectPtr<UGameplayAbility> Runner = UTestContentAbility::ActivatedObjects[0];
        CollectGarbage();
        ASSERT_TRUE(Runner.IsValid()) << Case.Name << ": the running object survives a collection";
        // Looked up again by handle instead of relying on the pointer from before the activation.
        Spec = Component->FindAbilitySpecFromHandle(Handle);
        EXPECT_EQ(Spec->ActiveCount, 1) << Case.Name;
        EXPECT_EQ(Runner.Get() == Spec->Ability, Case.bRunsOnDefaultObject) << Case.Name;
        if (!Case.bRunsOnDefaultObject)
        {
            EXPECT_EQ(Spec->GetAbilityInstances(), (TArray<UGameplayAbility*>{Runner.Get()})) << Case.Name;
            // Instances are created inside the owning actor, not inside the component.
            EXPECT_EQ(Runner->GetOuter(), Actor) << Case.Name;
        }

        // The last argument says that this is a normal end and not a cancel.
        Runner->EndAbility(Handle, Component->AbilityActorInfo.Get(), FGameplayAbilityActivationInfo(), false, false);
        Spec = Component->FindAbilitySpecFromHandle(Handle);
        EXPECT_FALSE(Spec->IsActive()) << Case.Name;
        EXPECT_EQ(Spec->GetAbilityInstances().Num(), Case.bInstanceOutlivesTheActivation ? 1 : 0) << Case.Name;
        // No collection runs in between, so a per-execution instance has to become invalid through
        // the end itself. The default object stays valid although the spec lists no instances.
        EXPECT_EQ(Runner.IsValid(), Case.bInstanceOutlivesTheActivation || Case.bRunsOnDefaultObject) << Case.Name;
    }
}

TEST(GameplayAbility, ClearAbilityEndsItsActivationAndForgetsTheSpec)
{
    FTestWorld World;
    ATestAbilityActor* Actor = World.Spawn<ATestAbilityActor>();
    UAbilitySystemComponent* Component = Actor->AbilitySystemComponent;
    // Reused for both grants below; each grant gets a handle of its own, so one can be cleared
    // without the other.
    const FGameplayAbilitySpec Spec(UTestContentAbility::StaticClass());
    const FGameplayAbilitySpecHandle First = Component->GiveAbility(Spec);
    const FGameplayAbilitySpecHandle Second = Component->GiveAbility(Spec);
    ASSERT_TRUE(First.IsValid());
    ASSERT_TRUE(Second.IsValid());
    EXPECT_NE(First, Second) << "the same spec given twice is two grants";
    // A spec without an ability class is refused with an invalid handle.
    EXPECT_FALSE(Component->GiveAbility(FGameplayAbilitySpec(TSubclassOf<UGameplayAbility>())).IsValid());

    ASSERT_TRUE(Component->TryActivateAbility(First));
    UGameplayAbility* Instance = Component->FindAbilitySpecFromHandle(First)->GetPrimaryInstance();
    TArray<FString> Log;
    Instance->OnGameplayAbilityCancelled.AddLambda([&Log] { Log.Add("cancelled"); });
    Instance->OnGameplayAbilityEnded.AddLambda([&Log](UGameplayAbility*) { Log.Add("ended"); });

    // Clears a running ability. The log then holds "ended" alone, so clearing counts as an end and
    // not as a cancel.
    Component->ClearAbility(First);
    EXPECT_EQ(Component->FindAbilitySpecFromHandle(First), nullptr);
    EXPECT_NE(Component->FindAbilitySpecFromHandle(Second), nullptr);
    EXPECT_EQ(Log, (TArray<FString>{"ended"}));
    // Instance is a raw pointer to an object already marked for destruction; reading it here
    // relies on no garbage collection having run since ClearAbility.
    EXPECT_FALSE(IsValid(Instance));
    EXPECT_FALSE(Component->TryActivateAbility(First));

    // Second is still granted at this point, so the list is not empty beforehand.
    Component->ClearAllAbilities();
    EXPECT_TRUE(Component->GetActivatableAbilities().IsEmpty());
}

TEST(GameplayAbility, OnlyTheAuthorityGrantsAbilities)
{
    FTestWorld World;
    ATestAbilityActor* Actor = World.Spawn<ATestAbilityActor>();
    EXPECT_TRUE(Actor->HasAuthority()) << "spawned actors are the authority";
    // The role is switched after spawning, so the component is set up as usual and just the
    // missing authority can cause the refusal.
    Actor->SetRole(ROLE_SimulatedProxy);
    EXPECT_FALSE(Grant(Actor->AbilitySystemComponent, UTestContentAbility::StaticClass()).IsValid());
    EXPECT_TRUE(Actor->AbilitySystemComponent->GetActivatableAbilities().IsEmpty());
}
} // namespace
