/*
 * Checks URPGAttributeSet: its defaults and attribute identifiers, what it does when a maximum
 * changes or an effect executes, whom it names as the source of damage, and how it replicates.
 * Most tests follow one path: set values on Target, apply an effect from Attacker's component,
 * then compare Target's base and current values and the events it recorded. Tabled cases run as
 * parameterised tests with a fresh fixture per case, so values and events cannot leak from one to
 * the next. Setup has to come before the effect, because the expected numbers are worked out from
 * the starting values.
 */
#include "CombatFixture.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/Property.h"
#include "CoreUObject/Replication.h"
#include "Engine/Components/CharacterMovementComponent.h"
#include "Engine/GameFramework/AIController.h"
#include "Engine/GameFramework/PlayerController.h"
#include "GameplayAbilities/AbilitySystemGlobals.h"

namespace
{
using FAttributes = URPGAttributeSet;
using FAttributeGetter = FGameplayAttribute (*)();

// Reads the set straight after spawning, with no effect or setter in between. Base and current are
// separate numbers in FGameplayAttributeData, so a default written to just one of them fails here.
TEST(RPGAttributeSet, NewSetHoldsTheDefaultsInBaseAndCurrentValues)
{
    FTestWorld World;
    const ATestCombatant* Character = World.Spawn<ATestCombatant>();
    const URPGAttributeSet* Set = Character->GetAttributeSet();
    ASSERT_NE(Set, nullptr);

    const struct
    {
        const char* Name;
        // Refers into the set itself, so the table is valid only while World keeps the character
        // alive.
        const FGameplayAttributeData& Data;
        float Expected;
    } Cases[] = {
        {"Health", Set->Health, 1.0f},
        {"MaxHealth", Set->MaxHealth, 1.0f},
        {"Mana", Set->Mana, 0.0f},
        {"MaxMana", Set->MaxMana, 0.0f},
        {"AttackPower", Set->AttackPower, 1.0f},
        {"DefensePower", Set->DefensePower, 1.0f},
        {"MoveSpeed", Set->MoveSpeed, 1.0f},
        {"Damage", Set->Damage, 0.0f},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Case.Data.GetBaseValue(), Case.Expected) << Case.Name;
        EXPECT_EQ(Case.Data.GetCurrentValue(), Case.Expected) << Case.Name;
    }
}

TEST(RPGAttributeSet, IdentifiersNameTheSetsOwnProperties)
{
    const FAttributeGetter Getters[] = {
        &FAttributes::GetHealthAttribute,      &FAttributes::GetMaxHealthAttribute,
        &FAttributes::GetManaAttribute,        &FAttributes::GetMaxManaAttribute,
        &FAttributes::GetAttackPowerAttribute, &FAttributes::GetDefensePowerAttribute,
        &FAttributes::GetMoveSpeedAttribute,   &FAttributes::GetDamageAttribute,
    };
    // Paired with Getters by index, so both arrays must keep the same order, and a new attribute
    // also has to raise the loop's count of 8.
    const char* Names[] = {"Health",      "MaxHealth",    "Mana",      "MaxMana",
                           "AttackPower", "DefensePower", "MoveSpeed", "Damage"};
    for (int32 Index = 0; Index < 8; ++Index)
    {
        const FGameplayAttribute Attribute = Getters[Index]();
        EXPECT_EQ(Attribute.GetName(), Names[Index]);
        EXPECT_EQ(Attribute.GetAttributeSetClass(), URPGAttributeSet::StaticClass()) << Names[Index];
        // Calls the getter a second time on purpose: two identifiers built separately for one
        // attribute have to compare equal.
        EXPECT_EQ(Attribute, Getters[Index]()) << Names[Index];
    }
}

// Maxima: a new maximum keeps the ratio of the value to it.

struct FRescaleCase
{
    const char* Name;
    float Health, MaxHealth, Mana, MaxMana;
    UClass* Effect;
    float ExpectedHealth, ExpectedMaxHealth, ExpectedMana, ExpectedMaxMana;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct. It must therefore stay in the same namespace as FRescaleCase.
void PrintTo(const FRescaleCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

class MaximumChange : public CombatFixture, public ::testing::TestWithParam<FRescaleCase>
{
};

// The expected value is the old one times new maximum over old: Mana 30 of 40 becomes 30 x 140 /
// 40 = 105 when the maximum grows by 100. With an old maximum of 0 there is no ratio, and the new
// maximum is added instead: 5 + 100 = 105. That result lies above the maximum of 100, so the
// rescale itself does not clamp.
TEST_P(MaximumChange, RescalesTheValueUnderItsMaximumWithoutNotifying)
{
    const FRescaleCase& Case = GetParam();
    SetHealth(Target, Case.Health, Case.MaxHealth);
    SetMana(Target, Case.Mana, Case.MaxMana);

    Strike(Case.Effect, Target);

    // The rescale writes the base value. No lasting modifier sits on Health in these cases, so the
    // current value has to agree with it.
    EXPECT_EQ(Base(Target, FAttributes::GetHealthAttribute()), Case.ExpectedHealth);
    EXPECT_EQ(Current(Target, FAttributes::GetHealthAttribute()), Case.ExpectedHealth);
    EXPECT_EQ(Current(Target, FAttributes::GetMaxHealthAttribute()), Case.ExpectedMaxHealth);
    EXPECT_EQ(Base(Target, FAttributes::GetManaAttribute()), Case.ExpectedMana);
    EXPECT_EQ(Current(Target, FAttributes::GetMaxManaAttribute()), Case.ExpectedMaxMana);
    EXPECT_TRUE(Target->Events.IsEmpty()) << "executions on a maximum raise no event";
}

// EXPECT_EQ compares floats exactly, so even the rounding of one needless division and
// multiplication would show up with this value.
const float ThreeSevenths = 3.0f / 7.0f;

// clang-format off
const FRescaleCase RescaleCases[] = {
    // name; Health, MaxHealth, Mana, MaxMana before; the effect; the four after
    {"HalfHealthStaysHalf",                     50, 100, 0, 0,  UTestMaxHealth100Effect::StaticClass(), 100, 200, 0, 0},
    {"NoHealthStaysNone",                       0, 100, 0, 0,   UTestMaxHealth100Effect::StaticClass(), 0, 200, 0, 0},
    {"ManaFromAZeroMaximumGainsTheMaximum",     1, 1, 0, 0,     UTestMaxMana100Effect::StaticClass(),   1, 1, 100, 100},
    {"ManaAboveAZeroMaximumGainsTheMaximumToo", 1, 1, 5, 0,     UTestMaxMana100Effect::StaticClass(),   1, 1, 105, 100},
    {"ManaRescalesLikeHealth",                  1, 1, 30, 40,   UTestMaxMana100Effect::StaticClass(),   1, 1, 105, 140},
    // 3/7 x 10 / 10 is not 3/7 in floats: only skipping an unchanged maximum keeps the value exact.
    {"SameMaximumChangesNothing", ThreeSevenths, 10, 0, 0, UTestMaxHealthOverride10Effect::StaticClass(),
     ThreeSevenths, 10, 0, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, MaximumChange, ::testing::ValuesIn(RescaleCases),
                         [](const ::testing::TestParamInfo<FRescaleCase>& Info)
                         { return std::string(Info.param.Name); });

// The buff doubles the current maximum and leaves its base at 100, yet Health follows through its
// base value: 50 x 200 / 100 = 100 on application, and 100 x 100 / 200 = 50 on removal. The
// rescale thus depends on the current maximum, and runs again when the buff goes.
TEST_F(CombatTest, LastingChangeOfTheMaximumRescalesOnApplicationAndOnRemoval)
{
    SetHealth(Target, 50.0f, 100.0f);

    const FActiveGameplayEffectHandle Buff = Strike(UTestMaxHealthDoubledBuff::StaticClass(), Target);
    // The removal below needs this handle, so the test stops here if the effect did not stay
    // active.
    ASSERT_TRUE(Buff.IsValid());
    EXPECT_EQ(Current(Target, FAttributes::GetMaxHealthAttribute()), 200.0f);
    EXPECT_EQ(Base(Target, FAttributes::GetMaxHealthAttribute()), 100.0f);
    EXPECT_EQ(Base(Target, FAttributes::GetHealthAttribute()), 100.0f);

    ASSERT_TRUE(AbilitySystemOf(Target)->RemoveActiveGameplayEffect(Buff));
    EXPECT_EQ(Current(Target, FAttributes::GetMaxHealthAttribute()), 100.0f);
    EXPECT_EQ(Base(Target, FAttributes::GetHealthAttribute()), 50.0f);
    // Neither the application nor the removal is an execution, so the rescaled Health is not
    // announced.
    EXPECT_TRUE(Target->Events.IsEmpty());
}

// Executions on Damage, Health, Mana and MoveSpeed.

const FAttributeGetter DamageAttribute = &FAttributes::GetDamageAttribute;
const FAttributeGetter HealthAttribute = &FAttributes::GetHealthAttribute;
const FAttributeGetter ManaAttribute = &FAttributes::GetManaAttribute;
const FAttributeGetter MoveSpeedAttribute = &FAttributes::GetMoveSpeedAttribute;
const FAttributeGetter AttackPowerAttribute = &FAttributes::GetAttackPowerAttribute;
const FAttributeGetter DefensePowerAttribute = &FAttributes::GetDefensePowerAttribute;

struct FExecutionCase
{
    const char* Name;
    UClass* Effect;
    // A getter and not the attribute itself, so the lookup happens when a case runs and not while
    // the static tables are being built.
    FAttributeGetter Attribute;
    // For a Damage case this is the Health before the hit, as Damage itself starts at 0.
    float Before;
    // Used for Health, Mana and Damage cases; the rows for other attributes hold 0, which
    // SetUpAttribute never reads.
    float Maximum;
    float Expected;
    // In the order they must arrive, each with the amount it must report. An empty list means that
    // no event may be raised.
    TArray<FEventSummary> Events;
};

void PrintTo(const FExecutionCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

class AttributeExecution : public CombatFixture, public ::testing::TestWithParam<FExecutionCase>
{
protected:
    /** Health and Mana get their maximum first; MoveSpeed and the powers have none. */
    void SetUpAttribute(const FExecutionCase& Case)
    {
        const FGameplayAttribute Attribute = Case.Attribute();
        // A Damage case needs Health prepared, since that is where the damage ends up.
        if (Attribute == FAttributes::GetHealthAttribute() || Attribute == FAttributes::GetDamageAttribute())
        {
            SetHealth(Target, Case.Before, Case.Maximum);
        }
        else if (Attribute == FAttributes::GetManaAttribute())
        {
            SetMana(Target, Case.Before, Case.Maximum);
        }
        else
        {
            SetBase(Target, Attribute, Case.Before);
        }
    }
    /** The attribute the case checks afterwards: Health for damage. */
    static FGameplayAttribute Checked(const FExecutionCase& Case)
    {
        // Damage is back at 0 by the time the test looks, so its effect can only be seen on
        // Health.
        const FGameplayAttribute Attribute = Case.Attribute();
        return Attribute == FAttributes::GetDamageAttribute() ? FAttributes::GetHealthAttribute() : Attribute;
    }
};

// Health and Mana end between 0 and their maximum: Health 20 less 30 gives 0, Health 90 plus 40
// gives 100, and a product that is not a number gives 0. MoveSpeed has no limits, so 20 less 50
// stays at -30. Damage of zero or below changes nothing and raises nothing.
TEST_P(AttributeExecution, WritesTheClampedValueThenNotifiesTheTarget)
{
    const FExecutionCase& Case = GetParam();
    SetUpAttribute(Case);

    Strike(Case.Effect, Target);

    EXPECT_EQ(Base(Target, Checked(Case)), Case.Expected);
    EXPECT_EQ(Current(Target, Checked(Case)), Case.Expected);
    // Checked in every case, since Damage is only a carrier that has to be empty again after the
    // execution.
    EXPECT_EQ(Base(Target, FAttributes::GetDamageAttribute()), 0.0f);
    // Events report the magnitude of the effect and not the change that took place: a hit of 30 on
    // 20 Health reports -30, and healing 40 from 90 reports 40. Only additive effects have such a
    // magnitude, so doubling 60 Health or overriding it with 150 reports 0 although the value
    // moved.
    EXPECT_EQ(Target->Summary(), Case.Events);
    // The source is notified of nothing; the events belong to the character that was changed.
    EXPECT_TRUE(Attacker->Events.IsEmpty());
}

// clang-format off
const FExecutionCase ExecutionCases[] = {
    // name, effect, attribute; its value before, its maximum, its value after; the events
    {"DamageBeyondHealthStopsAtZero",        UTestDamage30Effect::StaticClass(),          DamageAttribute,
     20, 100, 0, {{"OnDamaged", 30}, {"OnHealthChanged", -30}}},
    {"DamageWithinHealth",                   UTestDamage30Effect::StaticClass(),          DamageAttribute,
     100, 100, 70, {{"OnDamaged", 30}, {"OnHealthChanged", -30}}},
    {"NegativeDamageIsDropped",              UTestDamageMinus5Effect::StaticClass(),      DamageAttribute,
     20, 100, 20, {}},
    {"ZeroDamageIsDropped",                  UTestDamage0Effect::StaticClass(),           DamageAttribute,
     20, 100, 20, {}},
    {"HealingStopsAtTheMaximum",             UTestHeal40Effect::StaticClass(),            HealthAttribute,
     90, 100, 100, {{"OnHealthChanged", 40}}},
    {"HealingWithinTheMaximum",              UTestHeal40Effect::StaticClass(),            HealthAttribute,
     30, 100, 70, {{"OnHealthChanged", 40}}},
    {"HealthLossStopsAtZero",                UTestHealthMinus500Effect::StaticClass(),    HealthAttribute,
     60, 100, 0, {{"OnHealthChanged", -500}}},
    {"MultipliedHealthIsClampedWithNoDelta", UTestHealthTimes2Effect::StaticClass(),      HealthAttribute,
     60, 100, 100, {{"OnHealthChanged", 0}}},
    {"OverriddenHealthIsClampedWithNoDelta", UTestHealthOverride150Effect::StaticClass(), HealthAttribute,
     60, 100, 100, {{"OnHealthChanged", 0}}},
    {"HealthNotANumberBecomesZero",          UTestHealthTimesNaNEffect::StaticClass(),    HealthAttribute,
     60, 100, 0, {{"OnHealthChanged", 0}}},
    {"ManaStopsAtTheMaximum",                UTestMana30Effect::StaticClass(),            ManaAttribute,
     90, 100, 100, {{"OnManaChanged", 30}}},
    {"OverriddenManaIsClampedWithNoDelta",   UTestManaOverride500Effect::StaticClass(),   ManaAttribute,
     10, 100, 100, {{"OnManaChanged", 0}}},
    {"MoveSpeedReportsTheAddedMagnitude",    UTestMoveSpeed399Effect::StaticClass(),      MoveSpeedAttribute,
     1, 0, 400, {{"OnMoveSpeedChanged", 399}}},
    {"MultipliedMoveSpeedReportsNoDelta",    UTestMoveSpeedTimes3Effect::StaticClass(),   MoveSpeedAttribute,
     200, 0, 600, {{"OnMoveSpeedChanged", 0}}},
    {"MoveSpeedIsNotClamped",                UTestMoveSpeedMinus50Effect::StaticClass(),  MoveSpeedAttribute,
     20, 0, -30, {{"OnMoveSpeedChanged", -50}}},
    {"AttackPowerRaisesNoEvent",             UTestAttackPower5Effect::StaticClass(),      AttackPowerAttribute,
     1, 0, 6, {}},
    {"DefensePowerRaisesNoEvent",            UTestDefensePower5Effect::StaticClass(),     DefensePowerAttribute,
     1, 0, 6, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, AttributeExecution, ::testing::ValuesIn(ExecutionCases),
                         [](const ::testing::TestParamInfo<FExecutionCase>& Info)
                         { return std::string(Info.param.Name); });

TEST_F(CombatTest, DamageIsResetAfterEveryExecutionSoHitsDoNotAddUp)
{
    SetHealth(Target, 100.0f, 100.0f);
    Strike(UTestDamage30Effect::StaticClass(), Target);
    Strike(UTestDamage30Effect::StaticClass(), Target);

    // Two hits of 30 leave 100 - 30 - 30 = 40. Had the first 30 stayed in Damage, the second hit
    // would have counted 60 and left 10.
    EXPECT_EQ(Target->GetHealth(), 40.0f);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments.
    EXPECT_EQ(
        Target->Summary(),
        (TArray<FEventSummary>{
            {"OnDamaged", 30.0f}, {"OnHealthChanged", -30.0f}, {"OnDamaged", 30.0f}, {"OnHealthChanged", -30.0f}}));
}

TEST_F(CombatTest, HandlersReadTheValuesAlreadyWritten)
{
    SetHealth(Target, 100.0f, 100.0f);
    // A maximum of 50 leaves room for 10 + 30 = 40, so no clamp hides which value the handler saw.
    SetMana(Target, 10.0f, 50.0f);

    Strike(UTestDamage30Effect::StaticClass(), Target);
    Strike(UTestMana30Effect::StaticClass(), Target);
    Strike(UTestMoveSpeed399Effect::StaticClass(), Target);

    // The damage raises two events, the mana and the speed one each. The indices below rely on
    // that count and order, so the test stops if it differs.
    ASSERT_EQ(Target->Events.Num(), 4);
    // 100 - 30 is already in place when OnDamaged runs, although that event comes before
    // OnHealthChanged.
    EXPECT_EQ(Target->Events[0].HealthSeen, 70.0f) << "OnDamaged";
    EXPECT_EQ(Target->Events[1].HealthSeen, 70.0f) << "OnHealthChanged";
    EXPECT_EQ(Target->Events[2].ManaSeen, 40.0f) << "OnManaChanged";
    // The default MoveSpeed of 1 plus 399. The handler sees it as the walk speed, so the movement
    // has to be updated before the event is raised.
    EXPECT_EQ(Target->Events[3].MaxWalkSpeedSeen, 400.0f) << "OnMoveSpeedChanged";
}

TEST_F(CombatTest, EventsCarryTheSourceTagsAndTheDamageCarriesTheContextsHit)
{
    SetHealth(Target, 100.0f, 100.0f);
    AbilitySystemOf(Attacker)->AddLooseGameplayTag(TestTag("Test.State.Enraged"));
    // Put on the target so that its absence can be checked: the containers are compared as a
    // whole, and a tag of the target among the source tags would fail the test.
    AbilitySystemOf(Target)->AddLooseGameplayTag(TestTag("Test.State.Guarding"));
    FGameplayEffectContextHandle Context = AbilitySystemOf(Attacker)->MakeEffectContext();
    FHitResult Hit;
    Hit.bBlockingHit = true;
    // Distance and bone name are set to values an empty hit does not have, so the checks below can
    // tell that this very hit came through.
    Hit.Distance = 250.0f;
    Hit.BoneName = FName("head");
    Hit.Actor = Target;
    Context.AddHitResult(Hit);

    SetBase(Attacker, FAttributes::GetDamageAttribute(), 30.0f);
    Strike(UTestDamageEffect::StaticClass(), Target, Context);

    ASSERT_EQ(Target->Events.Num(), 2);
    const FGameplayTagContainer SourceTags =
        FGameplayTagContainer::CreateFromArray({TestTag("Test.State.Enraged"), TestTag("Test.Damage")});
    EXPECT_EQ(Target->Events[0].Tags, SourceTags) << "the attacker's owned tags and the effect's own tags";
    EXPECT_EQ(Target->Events[1].Tags, SourceTags);
    const FHitResult& Received = Target->Events[0].HitInfo;
    EXPECT_TRUE(Received.bBlockingHit);
    EXPECT_EQ(Received.Distance, 250.0f);
    EXPECT_EQ(Received.BoneName, FName("head"));
    EXPECT_EQ(Received.GetActor(), Target);

    // Clears the events of the first strike, so that index 0 below means the second one.
    Target->Events.Reset();
    Strike(UTestDamageEffect::StaticClass(), Target);
    ASSERT_EQ(Target->Events.Num(), 2);
    EXPECT_FALSE(Target->Events[0].HitInfo.bBlockingHit) << "a context without a hit passes the empty hit";
    // A default FHitResult has a Time of 1, so this tells a properly constructed empty hit from
    // one filled with zeros.
    EXPECT_EQ(Target->Events[0].HitInfo.Time, 1.0f);
    EXPECT_EQ(Target->Events[0].HitInfo.BoneName, FName());
}

// Who dealt the damage.

enum ESource : uint8
{
    TheAttacker,
    TheWeapon,
    TheTrap,
    Nobody,
};

// The table is built before any actor is spawned, so a case names its actors by enumerator and
// ActorFor turns them into pointers once the fixture exists.
struct FSourceCase
{
    const char* Name;
    /** Who possesses the attacker: "AI", "Player" or nobody. */
    const char* Controller;
    /** Whose component makes the spec: the attacker's or the trap's. */
    ESource SpecMaker;
    /** The context's instigator and effect causer. */
    ESource Instigator;
    ESource Causer;
    // Nobody here means that the event must carry a null character, or a null causer in the field
    // below.
    ESource ExpectedCharacter;
    ESource ExpectedActor;
};

void PrintTo(const FSourceCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

class DamageSource : public CombatFixture, public ::testing::TestWithParam<FSourceCase>
{
protected:
    // Nobody falls to the default branch and yields null, which serves both as an input to the
    // context and as an expected result.
    AActor* ActorFor(ESource Source) const
    {
        switch (Source)
        {
        case TheAttacker:
            return Attacker;
        case TheWeapon:
            return Weapon;
        case TheTrap:
            return Trap;
        default:
            return nullptr;
        }
    }

    // World belongs to the base class and is constructed before these members, so spawning in
    // their initialisers works. The weapon is a plain actor, while the trap brings an ability
    // system component of its own.
    AActor* Weapon = World.Spawn<AActor>();
    ATestTrapActor* Trap = World.Spawn<ATestTrapActor>();
};

// The character is the same whether an AI, a player or nobody controls the attacker, and the
// causer is reported apart from it. Without a causer the source actor falls back to the attacker.
// A trap is reported as the actor but yields no character. Without an instigator both are null,
// even when a weapon is named as the causer.
TEST_P(DamageSource, SourceCharacterComesThroughTheControllerAndSourceActorIsTheCauser)
{
    const FSourceCase& Case = GetParam();
    SetHealth(Target, 100.0f, 100.0f);
    // An empty Controller matches neither name and leaves the attacker unpossessed. Possession has
    // to be in place before the effect is applied, because the source is worked out during the
    // execution.
    if (FString(Case.Controller) == "AI")
    {
        World.Spawn<AAIController>()->Possess(Attacker);
    }
    else if (FString(Case.Controller) == "Player")
    {
        World.Spawn<APlayerController>()->Possess(Attacker);
    }
    UAbilitySystemComponent* Source =
        Case.SpecMaker == TheTrap ? Trap->GetAbilitySystemComponent() : AbilitySystemOf(Attacker);
    // Allocated empty and not taken from the component, whose MakeEffectContext would fill in its
    // own instigator and causer. That way a case can also leave either of them out.
    FGameplayEffectContextHandle Context(UAbilitySystemGlobals::Get().AllocGameplayEffectContext());
    Context.AddInstigator(ActorFor(Case.Instigator), ActorFor(Case.Causer));

    Apply(Source, MakeSpec(Source, UTestDamage30Effect::StaticClass(), Context), Target);

    // The damage is the same whoever dealt it, so only the two source fields vary between cases.
    // It also guarantees that Events[0] exists and is the OnDamaged event.
    ASSERT_EQ(Target->Summary(), (TArray<FEventSummary>{{"OnDamaged", 30.0f}, {"OnHealthChanged", -30.0f}}));
    EXPECT_EQ(Target->Events[0].InstigatorCharacter, ActorFor(Case.ExpectedCharacter));
    EXPECT_EQ(Target->Events[0].DamageCauser, ActorFor(Case.ExpectedActor));
}

// clang-format off
const FSourceCase SourceCases[] = {
    // name, controller, spec maker, instigator, causer; expected source character, source actor
    {"AIControlledWithAWeapon",      "AI",     TheAttacker, TheAttacker, TheWeapon,   TheAttacker, TheWeapon},
    {"AIControlledCausingItself",    "AI",     TheAttacker, TheAttacker, TheAttacker, TheAttacker, TheAttacker},
    {"AIControlledWithoutACauser",   "AI",     TheAttacker, TheAttacker, Nobody,      TheAttacker, TheAttacker},
    {"PlayerControlledWithAWeapon",  "Player", TheAttacker, TheAttacker, TheWeapon,   TheAttacker, TheWeapon},
    {"UnpossessedWithAWeapon",       "",       TheAttacker, TheAttacker, TheWeapon,   TheAttacker, TheWeapon},
    {"TrapIsNoCharacter",            "",       TheTrap,     TheTrap,     TheTrap,     Nobody,      TheTrap},
    {"NoInstigatorIgnoresTheCauser", "",       TheAttacker, Nobody,      TheWeapon,   Nobody,      Nobody},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, DamageSource, ::testing::ValuesIn(SourceCases),
                         [](const ::testing::TestParamInfo<FSourceCase>& Info)
                         { return std::string(Info.param.Name); });

// The trap has attributes but none of the character's handlers, so there is nobody to notify. The
// arithmetic must not depend on that: 20 - 30 still stops at 0, and Damage is still emptied.
TEST_F(CombatTest, DamageToAnAvatarThatIsNoCharacterIsStillResetAndClamped)
{
    ATestTrapActor* Trap = World.Spawn<ATestTrapActor>();
    UAbilitySystemComponent* TrapComponent = Trap->GetAbilitySystemComponent();
    // The maximum goes first, so that a rescale caused by changing it cannot disturb the Health
    // set after it.
    TrapComponent->SetNumericAttributeBase(FAttributes::GetMaxHealthAttribute(), 100.0f);
    TrapComponent->SetNumericAttributeBase(FAttributes::GetHealthAttribute(), 20.0f);
    UAbilitySystemComponent* Source = AbilitySystemOf(Attacker);

    // The temporary spec handle lives until the end of this statement, which keeps the
    // dereferenced spec valid for the whole call.
    Source->ApplyGameplayEffectSpecToTarget(*MakeSpec(Source, UTestDamage30Effect::StaticClass()).Data, TrapComponent);

    EXPECT_EQ(TrapComponent->GetNumericAttributeBase(FAttributes::GetHealthAttribute()), 0.0f);
    EXPECT_EQ(TrapComponent->GetNumericAttributeBase(FAttributes::GetDamageAttribute()), 0.0f);
    EXPECT_TRUE(Attacker->Events.IsEmpty());
}

// Replication.

TEST(RPGAttributeSet, ReplicatesSevenAttributesInOrderWithNotifyOnChangeAndNotDamage)
{
    FTestWorld World;
    const URPGAttributeSet* Set = World.Spawn<ATestCombatant>()->GetAttributeSet();
    TArray<FLifetimeProperty> Props;
    Set->GetLifetimeReplicatedProps(Props);
    TArray<FLifetimeProperty> BaseProps;
    // The qualified name bypasses the virtual call and yields the base class's list alone, so the
    // test can count what URPGAttributeSet adds without fixing the number of inherited entries.
    Set->UAttributeSet::GetLifetimeReplicatedProps(BaseProps);

    const char* Expected[] = {"Health", "MaxHealth", "Mana", "MaxMana", "AttackPower", "DefensePower", "MoveSpeed"};
    // Both loops index into Props on the strength of this count, so the test must stop if it is
    // wrong.
    ASSERT_EQ(Props.Num(), BaseProps.Num() + 7);
    for (int32 Index = 0; Index < BaseProps.Num(); ++Index)
    {
        EXPECT_EQ(Props[Index].Property, BaseProps[Index].Property) << "the base class's entries come first";
    }
    for (int32 Index = 0; Index < 7; ++Index)
    {
        // The set's own entries start right behind the inherited ones.
        const FLifetimeProperty& Prop = Props[BaseProps.Num() + Index];
        EXPECT_EQ(Prop.GetPropertyName(), FName(Expected[Index]));
        EXPECT_EQ(Prop.Condition, ELifetimeCondition::COND_None) << Expected[Index];
        // The notify is to run only when the received value differs from the one held locally.
        EXPECT_EQ(Prop.RepNotifyCondition, ELifetimeRepNotifyCondition::REPNOTIFY_OnChanged) << Expected[Index];
        EXPECT_FALSE(Prop.bIsPushBased) << Expected[Index];
        // The notify name is built from the property name, so Health needs OnRep_Health. The next
        // check makes sure a function of that name can be found by reflection, as the call by name
        // requires.
        EXPECT_EQ(Prop.Property->GetRepNotifyFunc(), FName(FString("OnRep_") + Expected[Index]));
        EXPECT_NE(Set->FindFunction(Prop.Property->GetRepNotifyFunc()), nullptr) << Expected[Index];
    }
    // Damage is already ruled out of the list by the count and the names; this also checks that
    // the property is not marked for replication at all.
    const FProperty* Damage = URPGAttributeSet::StaticClass()->FindPropertyByName(FName("Damage"));
    ASSERT_NE(Damage, nullptr);
    EXPECT_FALSE(Damage->HasAnyPropertyFlags(EPropertyFlags::Net));
}

TEST_F(CombatTest, RepNotifyCalledByNameHandsTheReceivedBaseValueToTheComponent)
{
    SetHealth(Target, 50.0f, 100.0f);
    URPGAttributeSet* Set = Target->GetAttributeSet();
    // Raises the current MaxHealth to 200 over a base of 100, and with it Health from 50 to 100.
    // This gives the MaxHealth case below an active modifier to reckon with.
    Strike(UTestMaxHealthDoubledBuff::StaticClass(), Target);
    ASSERT_EQ(Base(Target, FAttributes::GetHealthAttribute()), 100.0f);

    // The order matters: each value comes before its maximum, so that the checks after the loop
    // can tell whether receiving the maximum rescaled it. With a rescale, Health would end at 70 x
    // 300 / 200 = 105 and Mana at 12 + 40 = 52.
    const struct
    {
        const char* Notify;
        FAttributeGetter Attribute;
        float Received;
        float ExpectedCurrent;
    } Cases[] = {
        {"OnRep_Health", &FAttributes::GetHealthAttribute, 70.0f, 70.0f},
        {"OnRep_MaxHealth", &FAttributes::GetMaxHealthAttribute, 150.0f, 300.0f}, // the active buff still doubles it
        {"OnRep_Mana", &FAttributes::GetManaAttribute, 12.0f, 12.0f},
        {"OnRep_MaxMana", &FAttributes::GetMaxManaAttribute, 40.0f, 40.0f},
        {"OnRep_AttackPower", &FAttributes::GetAttackPowerAttribute, 8.0f, 8.0f},
        {"OnRep_DefensePower", &FAttributes::GetDefensePowerAttribute, 3.0f, 3.0f},
        {"OnRep_MoveSpeed", &FAttributes::GetMoveSpeedAttribute, 450.0f, 450.0f},
    };
    for (const auto& Case : Cases)
    {
        const FGameplayAttribute Attribute = Case.Attribute();
        FGameplayAttributeData* Data = Attribute.GetGameplayAttributeData(Set);
        // A copy, taken before the write below, because the notify expects the previous value and
        // Data points into the live set.
        const FGameplayAttributeData OldValue = *Data;
        Data->SetBaseValue(Case.Received); // as the replication writes it, before the notify

        // Only the base has been written so far. The notify has to pass it to the component, which
        // works out the current value again from the active modifiers.
        Set->CallFunctionByName<void>(FName(Case.Notify), OldValue);

        EXPECT_EQ(Base(Target, Attribute), Case.Received) << Case.Notify;
        // Equals the received base wherever no modifier is active; for MaxHealth the buff makes it
        // 150 x 2 = 300.
        EXPECT_EQ(Current(Target, Attribute), Case.ExpectedCurrent) << Case.Notify;
    }
    EXPECT_EQ(Base(Target, FAttributes::GetHealthAttribute()), 70.0f)
        << "a replicated maximum does not rescale: the sending side did";
    EXPECT_EQ(Base(Target, FAttributes::GetManaAttribute()), 12.0f);
    EXPECT_TRUE(Target->Events.IsEmpty()) << "replication runs no execution callbacks";
}
} // namespace
