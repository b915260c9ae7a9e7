/*
 * Checks which ability objects the game's ability system component collects for a tag query, and
 * which component its lookup returns for an actor. The collecting tests grant a fixed set of
 * abilities to one hero and turn the collected array into names, so that order, repeats and null
 * entries all show in the expected lists. The lookup test sets up actors that hold or report a
 * component in different ways and compares the returned pointer with the component the case
 * attached. Table cases build their own scene inside the loop, so tags, grants and actors of one
 * case do not reach the next.
 */
#include "Abilities/RPGAbilitySystemComponent.h"
#include "AbilityTestFixture.h"

namespace
{
/**
 * Hero holds, in grant order: Melee ("Ability.Melee"), Combo ("Ability.Melee.Combo", blocked by "State.Stunned"),
 * Idle ("Ability.Melee.Idle", instanced per execution, so without objects until activated) and Engine
 * ("Ability.Melee.Engine", the engine's ability class). None is running.
 */
class CollectAbilities : public FAbilityTestScene
{
public:
    // The grant order is part of the expectations: collected names follow it, and a later test
    // takes Combo as index 1 of the activatable abilities. Idle does not go through Grant, because
    // Grant names the primary instance and Idle has no object yet.
    CollectAbilities()
    {
        Hero = SpawnFighter("Hero");
        Component = Cast<URPGAbilitySystemComponent>(ComponentOf(Hero));
        Melee = Grant(UTestMeleeAbility::StaticClass(), "Melee");
        Combo = Grant(UTestContainerAbility::StaticClass(), "Combo");
        IdleHandle = Component->GiveAbility(FGameplayAbilitySpec(UTestIdleAbility::StaticClass()));
        Grant(UTestEngineAbility::StaticClass(), "Engine");
        // Stray is created but not granted, so no spec of the component refers to it. It shows up
        // in a result just because it was in the array before the call.
        Stray = NewObject<UTestContainerAbility>(Hero);
        InstanceNames.Add(Stray, "Stray");
    }

    /** Collects into an array that already holds Stray, and names what was collected. */
    std::vector<std::string> Collect(const FGameplayTagContainer& Query, int32 Calls = 1)
    {
        // Starting with Stray reveals a call that clears the array. The same array goes into each
        // call, so with Calls = 2 the second batch lands behind the first.
        TArray<URPGGameplayAbility*> Abilities = {Stray};
        for (int32 Call = 0; Call < Calls; ++Call)
        {
            Component->CollectActiveAbilitiesWithTags(Query, Abilities);
        }
        std::vector<std::string> Names;
        for (const URPGGameplayAbility* Ability : Abilities)
        {
            // Null is tested before the map lookup and becomes "null". An object without a name
            // becomes "?", so an unexpected object fails the comparison instead of going
            // unnoticed.
            const FString* Found = Ability ? InstanceNames.Find(Ability) : nullptr;
            Names.push_back(!Ability ? "null" : Found ? Found->ToStdString() : "?");
        }
        return Names;
    }

    UGameplayAbility* Grant(UClass* AbilityClass, const char* Name)
    {
        const FGameplayAbilitySpecHandle Handle = Component->GiveAbility(FGameplayAbilitySpec(AbilityClass));
        // This needs an ability class whose object exists as soon as it is granted; otherwise a
        // null key would be filed under Name.
        UGameplayAbility* Instance = Component->FindAbilitySpecFromHandle(Handle)->GetPrimaryInstance();
        InstanceNames.Add(Instance, Name);
        return Instance;
    }

    ATestFighter* Hero = nullptr;
    URPGAbilitySystemComponent* Component = nullptr;
    UGameplayAbility* Melee = nullptr;
    UGameplayAbility* Combo = nullptr;
    // Kept as a handle rather than an object, since Idle gets a new object with each activation.
    FGameplayAbilitySpecHandle IdleHandle;
    URPGGameplayAbility* Stray = nullptr;
    TMap<const UObject*, FString> InstanceNames;
};

struct FCollectCase
{
    const char* Name;
    FGameplayTagContainer Query;
    bool bHeroStunned;
    // Names in array order after the call, so the first is Stray even when nothing matches.
    std::vector<std::string> Expected;
};

TEST(RPGAbilitySystemComponent, CollectAppendsTheObjectsOfEveryAbilityCarryingAllTheTags)
{
    // An ability matches when it carries all the query's tags, where a child tag counts for its
    // parent: "Ability.Melee" is met by "Ability.Melee.Combo", but "Ability.Melee.Combo.Heavy" is
    // met by nobody. For "Ability.Melee" all four abilities match, yet Idle leaves no entry
    // because it has no object, while Engine leaves a null because its object is not a
    // URPGGameplayAbility. An empty query collects nothing rather than everything.
    const FCollectCase Cases[] = {
        {"parent tag", TestTags({"Ability.Melee"}), false, {"Stray", "Melee", "Combo", "null"}},
        {"grandparent tag", TestTags({"Ability"}), false, {"Stray", "Melee", "Combo", "null"}},
        {"child tag", TestTags({"Ability.Melee.Combo"}), false, {"Stray", "Combo"}},
        {"child of an ability's tag", TestTags({"Ability.Melee.Combo.Heavy"}), false, {"Stray"}},
        {"tags of two abilities", TestTags({"Ability.Melee.Combo", "Ability.Melee.Idle"}), false, {"Stray"}},
        {"ability of the engine's class", TestTags({"Ability.Melee.Engine"}), false, {"Stray", "null"}},
        {"empty query", FGameplayTagContainer(), false, {"Stray"}},
        {"blocking tags are not checked", TestTags({"Ability.Melee.Combo"}), true, {"Stray", "Combo"}},
    };
    for (const FCollectCase& Case : Cases)
    {
        CollectAbilities Scene;
        if (Case.bHeroStunned)
        {
            Scene.Component->AddLooseGameplayTag(TestTag("State.Stunned"));
        }
        EXPECT_EQ(Scene.Collect(Case.Query), Case.Expected) << Case.Name;
    }
}

TEST(RPGAbilitySystemComponent, CollectTakesReplicatedObjectsFirstAndAppendsOnEveryCall)
{
    CollectAbilities Scene;
    // Index 1 is Combo by grant order; the assertion below stops the test if that order changes.
    FGameplayAbilitySpec* ComboSpec =
        Scene.Component->FindAbilitySpecFromHandle(Scene.Component->GetActivatableAbilities()[1].Handle);
    ASSERT_EQ(ComboSpec->GetPrimaryInstance(), Scene.Combo);
    // The engine makes one kind per class; a spec holding both kinds is put together by hand.
    UTestContainerAbility* Replicated = NewObject<UTestContainerAbility>(Scene.Hero);
    UTestContainerAbility* Extra = NewObject<UTestContainerAbility>(Scene.Hero);
    // Combo's own object already sits in the non-replicated list, so Extra follows it there.
    // Collecting the replicated list first gives Replicated, Combo, Extra.
    ComboSpec->ReplicatedInstances.Add(Replicated);
    ComboSpec->NonReplicatedInstances.Add(Extra);
    Scene.InstanceNames.Add(Replicated, "Replicated");
    Scene.InstanceNames.Add(Extra, "Extra");

    const FGameplayTagContainer Query = TestTags({"Ability.Melee.Combo"});
    EXPECT_EQ(Scene.Collect(Query), (std::vector<std::string>{"Stray", "Replicated", "Combo", "Extra"}));
    // Nothing filters out objects already in the array: Stray plus three objects from each of two
    // calls makes seven entries.
    EXPECT_EQ(Scene.Collect(Query, 2),
              (std::vector<std::string>{"Stray", "Replicated", "Combo", "Extra", "Replicated", "Combo", "Extra"}));

    // Running or not makes no difference; two running activations of Idle are two objects.
    ASSERT_TRUE(Scene.Component->TryActivateAbility(Scene.IdleHandle));
    ASSERT_TRUE(Scene.Component->TryActivateAbility(Scene.IdleHandle));
    const TArray<UGameplayAbility*>& IdleInstances =
        Scene.Component->FindAbilitySpecFromHandle(Scene.IdleHandle)->NonReplicatedInstances;
    ASSERT_EQ(IdleInstances.Num(), 2);
    Scene.InstanceNames.Add(IdleInstances[0], "Idle 1");
    Scene.InstanceNames.Add(IdleInstances[1], "Idle 2");
    // Idle now contributes, at its place in grant order between Combo and Engine: Stray, Melee,
    // three objects of Combo, two of Idle and Engine's null make eight entries.
    EXPECT_EQ(Scene.Collect(TestTags({"Ability.Melee"})),
              (std::vector<std::string>{"Stray", "Melee", "Replicated", "Combo", "Extra", "Idle 1", "Idle 2", "null"}));
}

// How the actor passed to the lookup holds or reports a component. In the last kind the engine
// component is attached first, so a search meets it before the game's.
enum class EHolder
{
    NoActor,
    Character,
    ReporterOfTheGameComponent,
    ReporterOfNoneHoldingTheGameComponent,
    ReporterOfAnEngineComponent,
    PlainActorWithAnEngineComponent,
    PlainActorWithTheGameComponent,
    PlainActorWithAnEngineThenTheGameComponent,
};

struct FFindCase
{
    const char* Name;
    EHolder Holder;
    // Passed on as the lookup's second argument. It matters for plain actors, which report no
    // component themselves.
    bool bLookForComponent;
    bool bExpectFound;
};

TEST(RPGAbilitySystemComponent, FindFromActorReturnsOnlyTheGameComponentTheEngineLookupFinds)
{
    // An actor that implements the interface is taken at its word: if it reports none, searching
    // does not fall back to the game component it holds. An engine component counts as not found,
    // and the search does not go on to a later one of the right class.
    const FFindCase Cases[] = {
        {"no actor", EHolder::NoActor, true, false},
        {"a character", EHolder::Character, false, true},
        {"a character, searching", EHolder::Character, true, true},
        {"reported through the interface", EHolder::ReporterOfTheGameComponent, false, true},
        {"the interface reports none", EHolder::ReporterOfNoneHoldingTheGameComponent, true, false},
        {"the interface reports an engine component", EHolder::ReporterOfAnEngineComponent, true, false},
        {"an engine component found by the search", EHolder::PlainActorWithAnEngineComponent, true, false},
        {"the game's component found by the search", EHolder::PlainActorWithTheGameComponent, true, true},
        {"the game's component, not searching", EHolder::PlainActorWithTheGameComponent, false, false},
        {"the search stops at the first component", EHolder::PlainActorWithAnEngineThenTheGameComponent, true, false},
    };
    for (const FFindCase& Case : Cases)
    {
        FAbilityTestScene Scene;
        AActor* Actor = nullptr;
        // Compared with the result just where a find is expected; in the other cases it may be
        // null or set without effect.
        UAbilitySystemComponent* Held = nullptr;
        UClass* const Game = URPGAbilitySystemComponent::StaticClass();
        UClass* const Engine = UAbilitySystemComponent::StaticClass();
        switch (Case.Holder)
        {
        case EHolder::NoActor:
            break;
        case EHolder::Character:
        {
            ATestFighter* Fighter = Scene.SpawnFighter("Fighter");
            Actor = Fighter;
            Held = FAbilityTestScene::ComponentOf(Fighter);
            break;
        }
        case EHolder::ReporterOfTheGameComponent:
        case EHolder::ReporterOfNoneHoldingTheGameComponent:
        case EHolder::ReporterOfAnEngineComponent:
        {
            ATestAbilityOwner* Reporter = Scene.SpawnOwner("Reporter");
            const bool bEngine = Case.Holder == EHolder::ReporterOfAnEngineComponent;
            Held = AddAbilitySystem(Reporter, bEngine ? Engine : Game);
            // The component is attached either way. Skipping this assignment leaves an actor that
            // holds the game's component while its interface reports none.
            if (Case.Holder != EHolder::ReporterOfNoneHoldingTheGameComponent)
            {
                Reporter->ReportedComponent = Held;
            }
            Actor = Reporter;
            break;
        }
        case EHolder::PlainActorWithAnEngineComponent:
            Actor = Scene.World.Spawn<AActor>();
            AddAbilitySystem(Actor, Engine);
            break;
        case EHolder::PlainActorWithTheGameComponent:
            Actor = Scene.World.Spawn<AActor>();
            Held = AddAbilitySystem(Actor, Game);
            break;
        case EHolder::PlainActorWithAnEngineThenTheGameComponent:
            Actor = Scene.World.Spawn<AActor>();
            AddAbilitySystem(Actor, Engine);
            Held = AddAbilitySystem(Actor, Game);
            break;
        }

        URPGAbilitySystemComponent* Found = URPGAbilitySystemComponent::FindFromActor(Actor, Case.bLookForComponent);
        if (Case.bExpectFound)
        {
            // Without this check a null Held would equal a null Found, and a failed lookup would
            // pass.
            ASSERT_NE(Held, nullptr) << Case.Name;
            EXPECT_EQ(Found, Held) << Case.Name;
        }
        else
        {
            EXPECT_EQ(Found, nullptr) << Case.Name;
        }
    }
}
} // namespace
