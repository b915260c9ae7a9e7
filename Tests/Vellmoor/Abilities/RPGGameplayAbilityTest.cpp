/*
 * Checks how an ability turns the effect container stored under a tag into a spec of effects and
 * targets, and what applying that spec does. Most tests call MakeEffectContainerSpec, inspect the
 * result, pass it to ApplyEffectContainerSpec and then read active effects or attribute boosts
 * from the targets; ApplyEffectContainer covers both steps in one call. The recording target type
 * is steered and observed through static arrays, so its hits and actors must be set before the
 * spec is made, and its recorded calls have to start empty for the exact counts to hold.
 */
#include "Abilities/RPGGameplayAbility.h"
#include "Abilities/RPGAttributeSet.h"
#include "AbilityTestFixture.h"
#include "GameplayAbilities/ActiveGameplayEffect.h"
#include "GameplayAbilities/GameplayEffectSpec.h"

namespace
{
/** Hero holds the container ability at level 3. */
class GameplayAbilityContainers : public AbilityTest
{
protected:
    // Level 3 differs from all the override levels used below, so a result of 3 can come just from
    // the ability. The magnitude of 4 lets a later test recognise this event when it arrives in
    // the target type.
    GameplayAbilityContainers()
    {
        Hero = SpawnFighter("Hero");
        Ability = GrantInstance<UTestContainerAbility>(ComponentOf(Hero), 3);
        EventData.EventMagnitude = 4.0f;
    }

    static FGameplayTag Container(const char* Name) { return TestTag(Name); }
    // An effect spec's Def points to the default object of its effect class, so that object is
    // what the tests compare with.
    static const UGameplayEffect* Effect(UClass* EffectClass)
    {
        return Cast<UGameplayEffect>(EffectClass->GetDefaultObject());
    }

    ATestFighter* Hero = nullptr;
    UTestContainerAbility* Ability = nullptr;
    FGameplayEventData EventData;
};

TEST_F(GameplayAbilityContainers, OverrideLevelMinusOneMeansTheAbilityLevelAndAnyOtherValueIsTheLevel)
{
    ASSERT_NE(Ability, nullptr);
    struct FLevelCase
    {
        int32 OverrideGameplayLevel;
        float ExpectedLevel;
    };
    // Just -1 is special. With the ability at level 3, -1 gives 3, while -2 is passed through as
    // level -2 and 0 as level 0; neither falls back to the ability's level.
    const FLevelCase Cases[] = {{-1, 3.0f}, {0, 0.0f}, {-2, -2.0f}, {5, 5.0f}};
    for (const FLevelCase& Case : Cases)
    {
        const FRPGGameplayEffectContainerSpec Spec =
            Ability->MakeEffectContainerSpec(Container("Container.Untargeted"), EventData, Case.OverrideGameplayLevel);
        // Checked before the loop, which would otherwise pass without testing anything on an empty
        // list.
        ASSERT_EQ(Spec.TargetGameplayEffectSpecs.Num(), 2) << Case.OverrideGameplayLevel;
        for (const FGameplayEffectSpecHandle& EffectSpec : Spec.TargetGameplayEffectSpecs)
        {
            ASSERT_TRUE(EffectSpec.IsValid()) << Case.OverrideGameplayLevel;
            EXPECT_EQ(EffectSpec.Data->GetLevel(), Case.ExpectedLevel) << Case.OverrideGameplayLevel;
        }

        const TArray<FActiveGameplayEffectHandle> Applied =
            Ability->ApplyEffectContainer(Container("Container.Self"), EventData, Case.OverrideGameplayLevel);
        ASSERT_EQ(Applied.Num(), 1) << Case.OverrideGameplayLevel;
        // The returned handle picks out the effect of this pass, so effects applied to Hero by
        // earlier passes do not disturb the check.
        const FActiveGameplayEffect* Active = ComponentOf(Hero)->GetActiveGameplayEffect(Applied[0]);
        ASSERT_NE(Active, nullptr) << Case.OverrideGameplayLevel;
        EXPECT_EQ(Active->Spec.GetLevel(), Case.ExpectedLevel) << Case.OverrideGameplayLevel << ", applied";
    }
}

TEST_F(GameplayAbilityContainers, AnUnsetEffectClassStillTakesItsPlaceAsAnEmptySpecHandle)
{
    // The container lists three effect classes with the middle one unset. Indexes 0 and 2 must
    // keep their own effects, so code that walks the specs has to check each handle before using
    // it.
    FRPGGameplayEffectContainerSpec Spec = Ability->MakeEffectContainerSpec(Container("Container.Gap"), EventData, -1);
    ASSERT_EQ(Spec.TargetGameplayEffectSpecs.Num(), 3);
    ASSERT_TRUE(Spec.TargetGameplayEffectSpecs[0].IsValid());
    EXPECT_EQ(Spec.TargetGameplayEffectSpecs[0].Data->Def, Effect(UTestAttackBuffEffect::StaticClass()));
    EXPECT_FALSE(Spec.TargetGameplayEffectSpecs[1].IsValid());
    ASSERT_TRUE(Spec.TargetGameplayEffectSpecs[2].IsValid());
    EXPECT_EQ(Spec.TargetGameplayEffectSpecs[2].Data->Def, Effect(UTestDefenseBuffEffect::StaticClass()));

    // No hits and one actor are added by hand. Two usable specs on one target give two handles,
    // and the boosts below show that the effect after the gap was applied as well.
    Spec.AppendTargets({}, {Hero});
    EXPECT_EQ(Ability->ApplyEffectContainerSpec(Spec).Num(), 2) << "the empty handle applies nothing";
    EXPECT_EQ(Boost(Hero, URPGAttributeSet::GetAttackPowerAttribute()), 5.0f);
    EXPECT_EQ(Boost(Hero, URPGAttributeSet::GetDefensePowerAttribute()), 5.0f);
}

TEST_F(GameplayAbilityContainers, WithoutTargetsTheSpecHasItsEffectsAndApplyingItDoesNothing)
{
    struct FUntargetedCase
    {
        const char* Container;
        int32 ExpectedEffectSpecs;
    };
    // Effect specs are made whether or not there is anyone to receive them: the counts stay 2 and
    // 1 while the target data is empty. Both ways of applying must then return no handles.
    const FUntargetedCase Cases[] = {{"Container.Untargeted", 2}, {"Container.Nobody", 1}};
    for (const FUntargetedCase& Case : Cases)
    {
        const FRPGGameplayEffectContainerSpec Spec =
            Ability->MakeEffectContainerSpec(Container(Case.Container), EventData, -1);
        EXPECT_EQ(Spec.TargetGameplayEffectSpecs.Num(), Case.ExpectedEffectSpecs) << Case.Container;
        EXPECT_FALSE(Spec.HasTargetData()) << Case.Container;
        EXPECT_TRUE(Ability->ApplyEffectContainerSpec(Spec).IsEmpty()) << Case.Container;
        EXPECT_TRUE(Ability->ApplyEffectContainer(Container(Case.Container), EventData, -1).IsEmpty())
            << Case.Container;
    }
    // Empty handle lists alone would not show an effect that landed on the ability's owner, so
    // Hero's component is checked too.
    EXPECT_EQ(ComponentOf(Hero)->GetNumActiveGameplayEffects(), 0);
}

TEST_F(GameplayAbilityContainers, EveryEffectSpecReachesEveryTargetAndHandlesComeGroupedByEffectSpec)
{
    ATestFighter* Red = SpawnFighter("Red");
    ATestFighter* Green = SpawnFighter("Green");
    ATestFighter* Blue = SpawnFighter("Blue");
    // Must be set before the spec is made, because targeting runs inside MakeEffectContainerSpec.
    // The numbers given to HitOn reappear in the descriptions, as in "hit 1 on Red".
    UTestRecordingTargetType::HitsToAdd = {HitOn(Red, 1.0f), HitOn(Green, 2.0f)};
    UTestRecordingTargetType::ActorsToAdd = {Blue};

    const FRPGGameplayEffectContainerSpec Spec =
        Ability->MakeEffectContainerSpec(Container("Container.Strike"), EventData, -1);
    // Each hit has its own entry, and the actors come after the hits whatever kind of target they
    // are. This order also decides the order of the handles below.
    EXPECT_EQ(Describe(Spec.TargetData), (std::vector<std::string>{"hit 1 on Red", "hit 2 on Green", "actors Blue"}));
    ASSERT_EQ(UTestRecordingTargetType::Calls.Num(), 1);
    const FTargetingCall& Call = UTestRecordingTargetType::Calls[0];
    EXPECT_EQ(Call.TargetingCharacter, Hero);
    EXPECT_EQ(Call.TargetingActor, Hero);
    EXPECT_EQ(Call.EventData.EventMagnitude, 4.0f) << "the target type gets the event's data";
    // Both arrays are empty when the target type is called, so the targets in the spec are the
    // ones it added itself.
    EXPECT_EQ(Call.HitsOnEntry, 0);
    EXPECT_EQ(Call.ActorsOnEntry, 0);

    const TArray<FActiveGameplayEffectHandle> Applied = Ability->ApplyEffectContainerSpec(Spec);
    // Effect specs form the outer order and targets the inner one: 2 specs on 3 targets give 6
    // handles, with indexes 0 to 2 for the attack buff on Red, Green and Blue and 3 to 5 for the
    // defense buff on the same three.
    const struct
    {
        ATestFighter* Target;
        UClass* EffectClass;
    } Expected[] = {
        {Red, UTestAttackBuffEffect::StaticClass()},    {Green, UTestAttackBuffEffect::StaticClass()},
        {Blue, UTestAttackBuffEffect::StaticClass()},   {Red, UTestDefenseBuffEffect::StaticClass()},
        {Green, UTestDefenseBuffEffect::StaticClass()}, {Blue, UTestDefenseBuffEffect::StaticClass()},
    };
    ASSERT_EQ(Applied.Num(), 6);
    for (int32 Index = 0; Index < 6; ++Index)
    {
        // The lookup goes to the component of the expected target, so a handle in the wrong
        // position comes back as null or with the wrong effect.
        const FActiveGameplayEffect* Active =
            ComponentOf(Expected[Index].Target)->GetActiveGameplayEffect(Applied[Index]);
        ASSERT_NE(Active, nullptr) << "handle " << Index << " is not on " << NameOf(Expected[Index].Target);
        EXPECT_EQ(Active->Spec.Def, Effect(Expected[Index].EffectClass)) << "handle " << Index;
    }
    for (ATestFighter* Target : {Red, Green, Blue})
    {
        // A boost of 5 on both attributes means that the target received each buff once; a second
        // application would show as a larger value.
        EXPECT_EQ(Boost(Target, URPGAttributeSet::GetAttackPowerAttribute()), 5.0f) << NameOf(Target);
        EXPECT_EQ(Boost(Target, URPGAttributeSet::GetDefensePowerAttribute()), 5.0f) << NameOf(Target);
    }
    // Hero owns the ability but is not among the targets, so nothing may end up on it.
    EXPECT_EQ(ComponentOf(Hero)->GetNumActiveGameplayEffects(), 0);
}

TEST_F(GameplayAbilityContainers, TargetsAreChosenBeforeAnyEffectSpecIsMade)
{
    ATestAbilityOwner* Totem = SpawnOwner("Totem");
    // This component class writes its MakeOutgoingSpec calls to the shared log. It has to be
    // reported by Totem, since the ability looks up its owner's component without searching for
    // it.
    Totem->ReportedComponent = AddAbilitySystem(Totem, UTestRecordingAbilitySystemComponent::StaticClass());
    UTestContainerAbility* TotemAbility = GrantInstance<UTestContainerAbility>(Totem->ReportedComponent);
    ASSERT_NE(TotemAbility, nullptr);
    UTestRecordingTargetType::ActorsToAdd = {Hero};

    const FRPGGameplayEffectContainerSpec Spec =
        TotemAbility->MakeEffectContainerSpec(Container("Container.Strike"), EventData, -1);
    // The target type and the component write to the same log, which makes their relative order
    // visible: one targeting call, then one outgoing spec for each of the container's two effects.
    EXPECT_EQ(GAbilityTestLog, (TArray<FString>{"GetTargets", "MakeOutgoingSpec", "MakeOutgoingSpec"}));
    EXPECT_EQ(Describe(Spec.TargetData), (std::vector<std::string>{"actors Hero"}));
    EXPECT_EQ(TotemAbility->ApplyEffectContainerSpec(Spec).Num(), 2);
    EXPECT_EQ(Boost(Hero, URPGAttributeSet::GetAttackPowerAttribute()), 5.0f);
}

// The kinds differ in what the owner is and reports. In all of them the owner really has a
// component, so the ability can be granted.
enum class EOwnerKind
{
    Character,
    ReportsTheGameComponent,
    ReportsAnEngineComponent,
    HasTheGameComponentWithoutReportingIt,
};

struct FOwnerCase
{
    const char* Name;
    EOwnerKind Kind;
    bool bExpectSpec;
    // Compared just in cases that expect a spec, because targeting does not run in the others.
    bool bExpectTargetingCharacter;
};

/** The owner's component is looked up without a search, and only the game's component class makes a spec. */
TEST(GameplayAbilityOwner, OnlyAnOwnerReportingTheGameComponentGetsASpecAndOnlyACharacterTargets)
{
    const FOwnerCase Cases[] = {
        {"a character", EOwnerKind::Character, true, true},
        {"no character, reporting the game's component", EOwnerKind::ReportsTheGameComponent, true, false},
        {"reporting an engine component", EOwnerKind::ReportsAnEngineComponent, false, false},
        {"the game's component found only by a search", EOwnerKind::HasTheGameComponentWithoutReportingIt, false,
         false},
    };
    for (const FOwnerCase& Case : Cases)
    {
        FAbilityTestScene Scene;
        AActor* Owner = nullptr;
        // Taken straight from the setup of the case, so granting works even where the owner does
        // not report the component.
        UAbilitySystemComponent* Component = nullptr;
        switch (Case.Kind)
        {
        case EOwnerKind::Character:
            Owner = Scene.SpawnFighter("Owner");
            // The cast holds because Owner was spawned as a fighter on the line above.
            Component = FAbilityTestScene::ComponentOf(static_cast<ATestFighter*>(Owner));
            break;
        case EOwnerKind::ReportsTheGameComponent:
        case EOwnerKind::ReportsAnEngineComponent:
        {
            ATestAbilityOwner* Reporter = Scene.SpawnOwner("Owner");
            const bool bGame = Case.Kind == EOwnerKind::ReportsTheGameComponent;
            Reporter->ReportedComponent = AddAbilitySystem(Reporter, bGame ? URPGAbilitySystemComponent::StaticClass()
                                                                           : UAbilitySystemComponent::StaticClass());
            Owner = Reporter;
            Component = Reporter->ReportedComponent;
            break;
        }
        case EOwnerKind::HasTheGameComponentWithoutReportingIt:
            Owner = Scene.World.Spawn<AActor>();
            Component = AddAbilitySystem(Owner, URPGAbilitySystemComponent::StaticClass());
            break;
        }
        UTestContainerAbility* Ability = FAbilityTestScene::GrantInstance<UTestContainerAbility>(Component);
        ASSERT_NE(Ability, nullptr) << Case.Name;
        // Confirms that the ability belongs to the actor under test. A missing spec then comes
        // from the component lookup and not from a wrong owner.
        ASSERT_EQ(Ability->GetOwningActorFromActorInfo(), Owner) << Case.Name;

        const FRPGGameplayEffectContainerSpec Spec =
            Ability->MakeEffectContainerSpec(TestTag("Container.Strike"), FGameplayEventData(), -1);
        EXPECT_EQ(Spec.TargetGameplayEffectSpecs.Num(), Case.bExpectSpec ? 2 : 0) << Case.Name;
        // An assertion rather than an expectation, since Calls[0] is read below. With no usable
        // component the method returns before it asks for targets.
        ASSERT_EQ(UTestRecordingTargetType::Calls.Num(), Case.bExpectSpec ? 1 : 0)
            << Case.Name << ": targeting runs only with a spec";
        if (Case.bExpectSpec)
        {
            const FTargetingCall& Call = UTestRecordingTargetType::Calls[0];
            // An owner that is no character still arrives as the targeting actor, while the
            // character argument is null. A target type has to accept that null.
            EXPECT_EQ(Call.TargetingCharacter, Case.bExpectTargetingCharacter ? Owner : nullptr) << Case.Name;
            EXPECT_EQ(Call.TargetingActor, Owner) << Case.Name;
        }
    }
}

TEST_F(GameplayAbilityContainers, ContainerLookupNeedsTheIdenticalTag)
{
    struct FLookupCase
    {
        FGameplayTag Tag;
        bool bFound;
    };
    // Containers are found by exact key, unlike the tag queries used to collect abilities. Neither
    // the parent "Container" nor the child "Container.Strike.Heavy" finds the entry for
    // "Container.Strike", and an unset tag finds nothing.
    const FLookupCase Cases[] = {
        {Container("Container.Strike"), true},
        {Container("Container"), false},
        {Container("Container.Strike.Heavy"), false},
        {Container("Ability.Melee.Combo"), false},
        {FGameplayTag(), false},
    };
    for (const FLookupCase& Case : Cases)
    {
        // The records outlive a single pass. Without this reset the call recorded for the first
        // case would still be counted in the following ones, which expect 0.
        ResetAbilityTestRecords();
        const FRPGGameplayEffectContainerSpec Spec = Ability->MakeEffectContainerSpec(Case.Tag, EventData, -1);
        EXPECT_EQ(Spec.HasEffectSpecs(), Case.bFound) << Case.Tag.ToString().ToStdString();
        EXPECT_EQ(UTestRecordingTargetType::Calls.Num(), Case.bFound ? 1 : 0) << Case.Tag.ToString().ToStdString();
        if (!Case.bFound)
        {
            EXPECT_FALSE(Spec.HasTargetData()) << Case.Tag.ToString().ToStdString();
            EXPECT_TRUE(Ability->ApplyEffectContainer(Case.Tag, EventData, -1).IsEmpty())
                << Case.Tag.ToString().ToStdString();
        }
    }

    // Idle is instanced per execution, so it must be activated before there is an object to call
    // the container methods on.
    const FGameplayAbilitySpecHandle IdleHandle =
        ComponentOf(Hero)->GiveAbility(FGameplayAbilitySpec(UTestIdleAbility::StaticClass()));
    ASSERT_TRUE(ComponentOf(Hero)->TryActivateAbility(IdleHandle));
    const FGameplayAbilitySpec* IdleSpec = ComponentOf(Hero)->FindAbilitySpecFromHandle(IdleHandle);
    ASSERT_EQ(IdleSpec->NonReplicatedInstances.Num(), 1);
    auto* Idle = Cast<URPGGameplayAbility>(IdleSpec->NonReplicatedInstances[0]);
    ASSERT_NE(Idle, nullptr);
    EXPECT_FALSE(Idle->MakeEffectContainerSpec(Container("Container.Strike"), EventData, -1).HasEffectSpecs())
        << "an empty map finds nothing";
    EXPECT_TRUE(Idle->ApplyEffectContainer(Container("Container.Strike"), EventData, -1).IsEmpty());
}

TEST_F(GameplayAbilityContainers, UseOwnerTargetsTheOwnerWhateverTheAvatar)
{
    ATestFighter* Avatar = SpawnFighter("Avatar");
    // Separates the two roles: Hero stays the owner while Avatar becomes the avatar. As long as
    // both were the same actor, the test could not tell which one was targeted.
    ComponentOf(Hero)->InitAbilityActorInfo(Hero, Avatar);
    ASSERT_EQ(Ability->GetAvatarActorFromActorInfo(), Avatar);

    const FRPGGameplayEffectContainerSpec Spec =
        Ability->MakeEffectContainerSpec(Container("Container.Self"), EventData, -1);
    EXPECT_EQ(Describe(Spec.TargetData), (std::vector<std::string>{"actors Hero"}));
    EXPECT_EQ(Ability->ApplyEffectContainerSpec(Spec).Num(), 1);
    EXPECT_EQ(Boost(Hero, URPGAttributeSet::GetAttackPowerAttribute()), 5.0f);
    EXPECT_EQ(Boost(Avatar, URPGAttributeSet::GetAttackPowerAttribute()), 0.0f);

    // Totem is an ability owner but no character, so it reaches the target type as a null
    // character. The resulting target data holds one null actor instead of being empty, and
    // applying it must skip that entry and return no handle.
    ATestAbilityOwner* Totem = SpawnOwner("Totem");
    Totem->ReportedComponent = AddAbilitySystem(Totem, URPGAbilitySystemComponent::StaticClass());
    UTestContainerAbility* TotemAbility = GrantInstance<UTestContainerAbility>(Totem->ReportedComponent);
    const FRPGGameplayEffectContainerSpec TotemSpec =
        TotemAbility->MakeEffectContainerSpec(Container("Container.Self"), EventData, -1);
    EXPECT_EQ(Describe(TotemSpec.TargetData), (std::vector<std::string>{"actors null"}))
        << "an owner that is no character is a null target";
    EXPECT_TRUE(TotemAbility->ApplyEffectContainerSpec(TotemSpec).IsEmpty());
}
} // namespace
