/*
 * Checks how gameplay effects change attributes, from a single instant modifier to custom
 * executions and queries over active effects. Each test gets a fresh world with one ability actor,
 * applies effects through that actor's component, and compares the current value, the base value
 * and the hook calls logged by the attribute set. Instant effects are expected to alter the base
 * value, lasting ones just the current value computed from it. Expected numbers start from a
 * Health of 100, which the tests either set or take as the set's default.
 */
#include "AbilityTestTypes.h"
#include "GameplayAbilities/GameplayEffectQuery.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using FHealth = UTestAttributeSet;

class GameplayEffectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Component and Set are borrowed from the spawned actor, so the spawn has to come first.
        Actor = World.Spawn<ATestAbilityActor>();
        Component = Actor->AbilitySystemComponent;
        Set = Actor->AttributeSet;
    }

    FActiveGameplayEffectHandle ApplyToSelf(UClass* EffectClass, float Level = 1.0f)
    {
        // The handle stays in a local so that the spec outlives the apply call. EffectClass must
        // yield a valid spec, since the result is dereferenced directly.
        const FGameplayEffectSpecHandle Spec =
            Component->MakeOutgoingSpec(EffectClass, Level, Component->MakeEffectContext());
        return Component->ApplyGameplayEffectSpecToSelf(*Spec.Data.Get());
    }

    // The current value includes active modifiers and the base value does not; comparing the two
    // tells a lasting change from a permanent one.
    float Health() const { return Component->GetNumericAttribute(FHealth::GetHealthAttribute()); }
    float HealthBase() const { return Component->GetNumericAttributeBase(FHealth::GetHealthAttribute()); }

    FTestWorld World;
    ATestAbilityActor* Actor = nullptr;
    UAbilitySystemComponent* Component = nullptr;
    UTestAttributeSet* Set = nullptr;
};

TEST_F(GameplayEffectTest, InstantModifierAtALevelChangesTheBaseValueAndIsSeenAfterExecution)
{
    // ExpectedHealth is the result when starting from 100, while Op and Magnitude are what the
    // execution hook should log. At level 3, for example, the hook sees 20 and Health ends at 120.
    struct FCase
    {
        UClass* Effect;
        float Level;
        float ExpectedHealth;
        EGameplayModOp::Type Op;
        float Magnitude;
    };
    const FCase Cases[] = {
        {UInstantAddHealthEffect::StaticClass(), 1.0f, 110.0f, EGameplayModOp::Additive, 10.0f},
        {UInstantAddHealthEffect::StaticClass(), 3.0f, 120.0f, EGameplayModOp::Additive, 20.0f},
        {UInstantAddHealthEffect::StaticClass(), 9.0f, 130.0f, EGameplayModOp::Additive, 30.0f},
        {UInstantMultiplyHealthEffect::StaticClass(), 1.0f, 150.0f, EGameplayModOp::Multiplicitive, 1.5f},
        {UInstantOverrideHealthEffect::StaticClass(), 2.0f, 14.0f, EGameplayModOp::Override, 14.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(*Case.Effect->GetName());
        // Instant effects change the base for good, so each case starts over from 100. Without
        // this the second case would begin at 110 and end at 130 instead of 120.
        Component->SetNumericAttributeBase(FHealth::GetHealthAttribute(), 100.0f);
        // Clearing the log makes entry 0 belong to the current case.
        Set->PostExecutes.Reset();

        const FActiveGameplayEffectHandle Handle = ApplyToSelf(Case.Effect, Case.Level);

        // The handle reports two separate things: whether it refers to an active effect, and
        // whether the application worked. An instant effect gives false for the first and true for
        // the second.
        EXPECT_FALSE(Handle.IsValid()) << "an instant effect leaves no active effect";
        EXPECT_TRUE(Handle.WasSuccessfullyApplied());
        EXPECT_FLOAT_EQ(HealthBase(), Case.ExpectedHealth);
        EXPECT_FLOAT_EQ(Health(), Case.ExpectedHealth);
        // Stops before entry 0 is read from an empty log. More than one entry is allowed because
        // the multiply effect also modifies Armor.
        ASSERT_GE(Set->PostExecutes.Num(), 1);
        EXPECT_EQ(Set->PostExecutes[0], (FHookCall{"Health", Case.Op, Case.Magnitude}));
    }
    EXPECT_EQ(Component->GetNumActiveGameplayEffects(), 0);
}

TEST_F(GameplayEffectTest, EveryModifierOfAnInstantEffectExecutesUnlessTheSetRefusesIt)
{
    // The first application takes Health from 100 to 150 and Armor from 10 to 14, with the hooks
    // logged in modifier order.
    ApplyToSelf(UInstantMultiplyHealthEffect::StaticClass());
    EXPECT_EQ(Set->PostExecutes, (TArray<FHookCall>{{"Health", EGameplayModOp::Multiplicitive, 1.5f},
                                                    {"Armor", EGameplayModOp::Additive, 4.0f}}));
    EXPECT_FLOAT_EQ(Set->Armor.GetBaseValue(), 14.0f);

    // Refusing Armor must not stop the Health modifier of the same effect: Health goes on from 150
    // to 150 x 1.5 = 225, while Armor stays at 14 and logs no entry.
    Set->bRejectArmorExecutes = true;
    Set->PostExecutes.Reset();
    ApplyToSelf(UInstantMultiplyHealthEffect::StaticClass());
    EXPECT_EQ(Set->PostExecutes, (TArray<FHookCall>{{"Health", EGameplayModOp::Multiplicitive, 1.5f}}));
    EXPECT_FLOAT_EQ(Set->Armor.GetBaseValue(), 14.0f) << "a refused modifier changes nothing";
    EXPECT_FLOAT_EQ(HealthBase(), 225.0f);
}

TEST_F(GameplayEffectTest, DurationEffectChangesTheCurrentValueGrantsItsTagAndExpires)
{
    const FGameplayTag Shield = TestTag("Test.Buff.Shield");
    // Dropping earlier entries lets the exact comparison below see just the change made by the
    // shield.
    Set->PreChanges.Reset();

    const FActiveGameplayEffectHandle Handle = ApplyToSelf(UDurationShieldEffect::StaticClass());

    ASSERT_TRUE(Handle.IsValid());
    EXPECT_FLOAT_EQ(Health(), 150.0f);
    EXPECT_FLOAT_EQ(HealthBase(), 100.0f) << "a lasting effect leaves the base value alone";
    // PreChanges logs the new current value, not the modifier's magnitude, hence 150 and not 50.
    EXPECT_EQ(Set->PreChanges, (TArray<FHookCall>{{"Health", EGameplayModOp::Additive, 150.0f}}));
    EXPECT_TRUE(Component->HasMatchingGameplayTag(Shield));
    EXPECT_TRUE(Set->PostExecutes.IsEmpty()) << "only executions call PostGameplayEffectExecute";

    // The two ticks bracket the expiry: the effect is still active after 1.9 seconds and gone
    // after 2.1.
    World.TickSeconds(1.9f);
    EXPECT_EQ(Component->GetNumActiveGameplayEffects(), 1);
    EXPECT_FLOAT_EQ(Health(), 150.0f);

    World.TickSeconds(0.2f);
    EXPECT_EQ(Component->GetNumActiveGameplayEffects(), 0);
    EXPECT_FLOAT_EQ(Health(), 100.0f);
    EXPECT_FALSE(Component->HasMatchingGameplayTag(Shield));
    // Expiry recomputes the current value through the same hook, so the last entry is the return
    // to 100.
    EXPECT_EQ(Set->PreChanges.Last(), (FHookCall{"Health", EGameplayModOp::Additive, 100.0f}));
}

TEST_F(GameplayEffectTest, CurrentValueAggregatesActiveModifiersOntoTheChangingBaseValue)
{
    ApplyToSelf(UDurationShieldEffect::StaticClass());
    const FActiveGameplayEffectHandle Rage = ApplyToSelf(UInfiniteRageEffect::StaticClass());
    EXPECT_FLOAT_EQ(Health(), 300.0f) << "(100 + 50) x 2: additive sum first, then the product";

    // The new base feeds through the modifiers that are still active: (110 + 50) x 2 = 320.
    ApplyToSelf(UInstantAddHealthEffect::StaticClass());
    EXPECT_FLOAT_EQ(HealthBase(), 110.0f);
    EXPECT_FLOAT_EQ(Health(), 320.0f);

    // ApplyModToAttribute works on the base value directly. Adding -10 afterwards brings it from
    // 110 to 100, and the current value to (100 + 50) x 2 = 300.
    Component->ApplyModToAttribute(FHealth::GetHealthAttribute(), EGameplayModOp::Division, 0.0f);
    EXPECT_FLOAT_EQ(HealthBase(), 110.0f) << "division by 0 is skipped";
    Component->ApplyModToAttribute(FHealth::GetHealthAttribute(), EGameplayModOp::Additive, -10.0f);
    EXPECT_FLOAT_EQ(HealthBase(), 100.0f);
    EXPECT_FLOAT_EQ(Health(), 300.0f);

    // An active override wins over the sum and the product, though shield and rage stay active
    // beneath it. Once override and rage are removed, 100 + 50 = 150 remains.
    const FActiveGameplayEffectHandle Override = ApplyToSelf(UInfiniteOverrideHealthEffect::StaticClass());
    EXPECT_FLOAT_EQ(Health(), 1.0f);
    EXPECT_TRUE(Component->RemoveActiveGameplayEffect(Override));
    EXPECT_TRUE(Component->RemoveActiveGameplayEffect(Rage));
    // A handle whose effect is already gone makes the removal return false.
    EXPECT_FALSE(Component->RemoveActiveGameplayEffect(Rage));
    EXPECT_FLOAT_EQ(Health(), 150.0f);

    // A replicated base is aggregated like a local one. The shield is still active because no time
    // has passed, so the current value is 40 + 50 = 90.
    Component->SetBaseAttributeValueFromReplication(FHealth::GetHealthAttribute(), 40.0f, 100.0f);
    EXPECT_FLOAT_EQ(HealthBase(), 40.0f);
    EXPECT_FLOAT_EQ(Health(), 90.0f);
    EXPECT_EQ(Set->PostExecutes.Num(), 1) << "only the instant effect ran the execution hooks";
}

TEST_F(GameplayEffectTest, ExecutionReadsSnapshotAndLiveCapturesAndItsOutputModifierExecutesOnTheTarget)
{
    // A second actor keeps source and target readings apart.
    ATestAbilityActor* Target = World.Spawn<ATestAbilityActor>();
    UAbilitySystemComponent* TargetComponent = Target->AbilitySystemComponent;
    // Power must be 12 before the spec is made and 50 after it, so that the snapshot (12 x 2 = 24)
    // and the live capture (50) give different readings.
    Component->SetNumericAttributeBase(FHealth::GetPowerAttribute(), 12.0f);
    Component->AddLooseGameplayTag(TestTag("Test.State.Angry"));

    const FGameplayEffectSpecHandle Spec =
        Component->MakeOutgoingSpec(UStrikeEffect::StaticClass(), 1.0f, Component->MakeEffectContext());
    Component->SetNumericAttributeBase(FHealth::GetPowerAttribute(), 50.0f);
    TargetComponent->SetNumericAttributeBase(FHealth::GetArmorAttribute(), 4.0f);
    TargetComponent->AddLooseGameplayTag(TestTag("Test.State.Guarding"));
    // The readings are static, so values left by an earlier execution could otherwise satisfy the
    // checks.
    UContentStrikeExecution::LastReadings = FStrikeReadings();

    Component->ApplyGameplayEffectSpecToTarget(*Spec.Data.Get(), TargetComponent);

    const FStrikeReadings& Read = UContentStrikeExecution::LastReadings;
    EXPECT_TRUE(Read.bSourceSnapshotFound);
    EXPECT_FLOAT_EQ(Read.SourceSnapshot, 24.0f) << "Power when the spec was made, doubled by the scoped modifier";
    EXPECT_TRUE(Read.bSourceLiveFound);
    EXPECT_FLOAT_EQ(Read.SourceLive, 50.0f) << "a non-snapshot source capture is read at execution";
    EXPECT_TRUE(Read.bTargetFound);
    EXPECT_FLOAT_EQ(Read.Target, 4.0f);
    EXPECT_FALSE(Read.bUndeclaredFound);
    EXPECT_FLOAT_EQ(Read.Undeclared, -1.0f) << "a capture the effect does not declare leaves the output untouched";
    EXPECT_EQ(Read.SourceTags,
              FGameplayTagContainer::CreateFromArray({TestTag("Test.State.Angry"), TestTag("Test.Strike")}))
        << "the source's owned tags and the effect's asset tags";
    EXPECT_EQ(Read.TargetTags, FGameplayTagContainer(TestTag("Test.State.Guarding")));

    // The output modifier of -20 takes the target's Health from 100 to 80; the source's own set
    // must log nothing.
    EXPECT_FLOAT_EQ(TargetComponent->GetNumericAttributeBase(FHealth::GetHealthAttribute()), 80.0f);
    EXPECT_EQ(Target->AttributeSet->PostExecutes, (TArray<FHookCall>{{"Health", EGameplayModOp::Additive, -20.0f}}));
    EXPECT_TRUE(Set->PostExecutes.IsEmpty());
}

TEST_F(GameplayEffectTest, RemoveActiveEffectsByEffectSourceRemovesOnlyThatSourcesEffects)
{
    AActor* Item = World.Spawn<ATestPlainActor>();
    FGameplayEffectContextHandle ItemContext = Component->MakeEffectContext();
    // The source object is what the query below matches on, so it has to be in the context before
    // the spec is made from it.
    ItemContext.AddSourceObject(Item);
    const FGameplayEffectSpecHandle ItemSpec =
        Component->MakeOutgoingSpec(UInfiniteRageEffect::StaticClass(), 1.0f, ItemContext);
    Component->ApplyGameplayEffectSpecToSelf(*ItemSpec.Data.Get());
    // This effect uses a plain context without Item, so it must survive the removal by source.
    const FActiveGameplayEffectHandle Other = ApplyToSelf(UDurationShieldEffect::StaticClass());
    EXPECT_FLOAT_EQ(Health(), 300.0f);

    FGameplayEffectQuery NoTags = FGameplayEffectQuery::MakeQuery_MatchAnyOwningTags(FGameplayTagContainer());
    EXPECT_EQ(Component->RemoveActiveEffects(NoTags), 0) << "a query made from no tags matches nothing";

    FGameplayEffectQuery BySource;
    BySource.EffectSource = Item;
    // -1 asks for all stacks to be removed; the return value counts the effects removed.
    EXPECT_EQ(Component->RemoveActiveEffects(BySource, -1), 1);

    // A default query matches every active effect, unlike the query built from an empty tag
    // container above.
    EXPECT_EQ(Component->GetActiveEffects(FGameplayEffectQuery()), (TArray<FActiveGameplayEffectHandle>{Other}));
    EXPECT_FLOAT_EQ(Health(), 150.0f);
    EXPECT_FALSE(Component->HasMatchingGameplayTag(TestTag("Test.Buff.Rage")));
    EXPECT_EQ(Component->RemoveActiveEffects(BySource), 0);
}

TEST_F(GameplayEffectTest, TimeRemainingAndDurationOfTheEffectsOwningAQueriedTag)
{
    ApplyToSelf(UDurationShieldEffect::StaticClass(), 2.0f);
    ApplyToSelf(UInfiniteRageEffect::StaticClass());
    World.TickSeconds(1.0f);

    // The parent tag Test.Buff matches both Test.Buff.Shield and Test.Buff.Rage.
    const FGameplayEffectQuery AnyBuff =
        FGameplayEffectQuery::MakeQuery_MatchAnyOwningTags(FGameplayTagContainer(TestTag("Test.Buff")));
    const TArray<TPair<float, float>> Times = Component->GetActiveEffectsTimeRemainingAndDuration(AnyBuff);

    // Guards the indexing below. Results come in the order the effects were applied, shield first.
    ASSERT_EQ(Times.Num(), 2);
    EXPECT_NEAR(Times[0].Key, 3.0f, 1e-4f) << "4 seconds at level 2, one of them gone";
    EXPECT_FLOAT_EQ(Times[0].Value, 4.0f);
    // An infinite effect reports -1 for both time remaining and duration.
    EXPECT_FLOAT_EQ(Times[1].Key, -1.0f);
    EXPECT_FLOAT_EQ(Times[1].Value, -1.0f);

    const FGameplayEffectQuery Shield =
        FGameplayEffectQuery::MakeQuery_MatchAnyOwningTags(FGameplayTagContainer(TestTag("Test.Buff.Shield")));
    EXPECT_EQ(Component->GetActiveEffectsTimeRemainingAndDuration(Shield).Num(), 1);
}
} // namespace
