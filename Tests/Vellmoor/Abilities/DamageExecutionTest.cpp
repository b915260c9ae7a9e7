/*
 * Checks the damage execution from the outside: attributes are set on an attacker and a target, an
 * effect is applied, and the target's recorded events and health are compared with attack /
 * defense x damage. A table of cases covers the formula and its edges, and separate tests cover
 * when each value is captured, the modifier scoped to the Damage capture, and a context without an
 * instigator. The last test inspects the capture definitions themselves, which explain the timing
 * seen in the others. Events pile up on the target, so tests that strike twice reset them in
 * between.
 */
#include "Abilities/RPGDamageExecution.h"
#include "CombatFixture.h"
#include "GameplayAbilities/AbilitySystemGlobals.h"

#include <limits>

namespace
{
using FAttributes = URPGAttributeSet;

// Serves as both health and maximum. It is well above the largest result in the table, 200, so no
// case there is cut short at zero health.
constexpr float TargetHealth = 1000.0f;

// One row of the formula table: three inputs and the damage they must give.
struct FFormulaCase
{
    const char* Name;
    float AttackPower;
    float DefensePower;
    float AttackerDamage;
    /** The damage dealt; 0 when the execution must emit nothing. */
    float Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FFormulaCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FFormulaCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

// CombatFixture does not derive from a GoogleTest class, which lets it be combined with
// TestWithParam here. GoogleTest builds a new fixture for each case, so each row gets its own
// world and combatants.
class DamageFormula : public CombatFixture, public ::testing::TestWithParam<FFormulaCase>
{
};

TEST_P(DamageFormula, DealsAttackPowerOverDefensePowerTimesDamageWhenAboveZero)
{
    const FFormulaCase& Case = GetParam();
    SetHealth(Target, TargetHealth, TargetHealth);
    SetBase(Attacker, FAttributes::GetAttackPowerAttribute(), Case.AttackPower);
    SetBase(Attacker, FAttributes::GetDamageAttribute(), Case.AttackerDamage);
    SetBase(Target, FAttributes::GetDefensePowerAttribute(), Case.DefensePower);

    const FActiveGameplayEffectHandle Handle = Strike(UTestDamageEffect::StaticClass(), Target);

    EXPECT_TRUE(Handle.WasSuccessfullyApplied());
    // Damage must not stay behind on the target, whether the case hurts it or not. Base and
    // current value are both checked, since a leftover could sit in either.
    EXPECT_EQ(Base(Target, FAttributes::GetDamageAttribute()), 0.0f);
    EXPECT_EQ(Current(Target, FAttributes::GetDamageAttribute()), 0.0f);
    if (Case.Expected > 0.0f)
    {
        // Exact floats: the execution's own single-precision result reaches the events unchanged.
        EXPECT_EQ(Target->Summary(),
                  (TArray<FEventSummary>{{"OnDamaged", Case.Expected}, {"OnHealthChanged", -Case.Expected}}));
        EXPECT_EQ(Base(Target, FAttributes::GetHealthAttribute()), TargetHealth - Case.Expected);
    }
    else
    {
        // Requires no event at all, not an event with value 0. For attack 10, defense -5 and
        // damage 20 the product is -40, which must neither hurt nor heal.
        EXPECT_TRUE(Target->Events.IsEmpty());
        EXPECT_EQ(Base(Target, FAttributes::GetHealthAttribute()), TargetHealth);
    }
    EXPECT_TRUE(Attacker->Events.IsEmpty());
    EXPECT_EQ(Base(Attacker, FAttributes::GetDamageAttribute()), Case.AttackerDamage)
        << "the attacker's Damage is only read";
}

// Comparisons such as == 0 or < 0 are false for NaN, so it needs a case of its own. Its row
// expects a divisor of 1: 10 / 1 x 20 = 200.
const float NotANumber = std::numeric_limits<float>::quiet_NaN();

// clang-format off
const FFormulaCase FormulaCases[] = {
    {"TenOverFiveTimesTwenty",           10.0f,  5.0f,       20.0f, 40.0f},
    {"DefenseZeroCountsAsOne",           10.0f,  0.0f,       20.0f, 200.0f},
    {"DefenseMinusZeroCountsAsOne",      10.0f,  -0.0f,      20.0f, 200.0f},
    {"DefenseNotANumberCountsAsOne",     10.0f,  NotANumber, 20.0f, 200.0f},
    // 1/3 rounds to a float before the multiplication: 3.3333335, not 10/3 = 3.3333333.
    {"QuotientIsAFloatBeforeTheProduct", 1.0f,   3.0f,       10.0f, 3.3333335f},
    {"NegativeDefenseEmitsNothing",      10.0f,  -5.0f,      20.0f, 0.0f},
    {"NegativeAttackEmitsNothing",       -10.0f, 5.0f,       20.0f, 0.0f},
    {"AttackerDamageZeroEmitsNothing",   10.0f,  5.0f,       0.0f,  0.0f},
    {"AttackZeroEmitsNothing",           0.0f,   5.0f,       20.0f, 0.0f},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, DamageFormula, ::testing::ValuesIn(FormulaCases),
                         [](const ::testing::TestParamInfo<FFormulaCase>& Info)
                         { return std::string(Info.param.Name); });

TEST_F(CombatTest, AttackerValuesAreTakenWhenTheSpecIsMadeAndDefenseWhenItExecutes)
{
    SetHealth(Target, TargetHealth, TargetHealth);
    SetBase(Attacker, FAttributes::GetAttackPowerAttribute(), 10.0f);
    SetBase(Attacker, FAttributes::GetDamageAttribute(), 20.0f);
    SetBase(Target, FAttributes::GetDefensePowerAttribute(), 5.0f);
    UAbilitySystemComponent* Source = AbilitySystemOf(Attacker);
    // The spec is made here but applied only further down, which leaves room to change the
    // attributes in between.
    const FGameplayEffectSpecHandle Spec = MakeSpec(Source, UTestDamageEffect::StaticClass());

    // The new values are chosen so that each timing gives its own result: all taken at the making
    // of the spec would deal 10 / 5 x 20 = 40, all taken at execution 100 / 2 x 50 = 2500, and the
    // expected mix deals 100.
    SetBase(Attacker, FAttributes::GetAttackPowerAttribute(), 100.0f);
    SetBase(Attacker, FAttributes::GetDamageAttribute(), 50.0f);
    SetBase(Target, FAttributes::GetDefensePowerAttribute(), 2.0f);
    Apply(Source, Spec, Target);

    EXPECT_EQ(Target->Summary(), (TArray<FEventSummary>{{"OnDamaged", 100.0f}, {"OnHealthChanged", -100.0f}}))
        << "10 and 20 from the spec, 2 from the target at execution: 10 / 2 x 20";

    // Only the events are cleared. Health stays at 900 after the first hit.
    Target->Events.Reset();
    Apply(Source, MakeSpec(Source, UTestDamageEffect::StaticClass()), Target);
    EXPECT_EQ(Target->Summary(), (TArray<FEventSummary>{{"OnDamaged", 2500.0f}, {"OnHealthChanged", -2500.0f}}))
        << "a new spec takes the new values";
    // The second hit asks for 2500 with 900 left. Health stops at 0, yet the event above still
    // carries the full -2500 rather than the 900 really lost.
    EXPECT_EQ(Target->GetHealth(), 0.0f);
}

TEST_F(CombatTest, ModifierScopedToTheDamageCaptureAddsToTheAttackersDamage)
{
    SetHealth(Target, TargetHealth, TargetHealth);
    SetBase(Attacker, FAttributes::GetAttackPowerAttribute(), 10.0f);
    SetBase(Target, FAttributes::GetDefensePowerAttribute(), 5.0f);

    // The attacker's Damage was left alone, so the formula works on the scoped modifier only: 10 /
    // 5 x (0 + 20) = 40.
    Strike(UTestWeaponDamageEffect::StaticClass(), Target);
    EXPECT_EQ(Target->Summary(), (TArray<FEventSummary>{{"OnDamaged", 40.0f}, {"OnHealthChanged", -40.0f}}))
        << "attacker Damage 0 plus the effect's 20";

    Target->Events.Reset();
    SetBase(Attacker, FAttributes::GetDamageAttribute(), 5.0f);
    // Now the attribute and the modifier add up before the formula multiplies: 10 / 5 x (5 + 20) =
    // 50.
    Strike(UTestWeaponDamageEffect::StaticClass(), Target);
    EXPECT_EQ(Target->Summary(), (TArray<FEventSummary>{{"OnDamaged", 50.0f}, {"OnHealthChanged", -50.0f}}));
    // Health was not restored between the strikes, so both count: 40 + 50 = 90.
    EXPECT_EQ(Base(Target, FAttributes::GetHealthAttribute()), TargetHealth - 90.0f);
    EXPECT_EQ(Base(Attacker, FAttributes::GetDamageAttribute()), 5.0f) << "the scoped modifier changes no attribute";
}

TEST_F(CombatTest, ExecutionWithoutAnInstigatorCapturesNothingAndEmitsNothing)
{
    SetHealth(Target, TargetHealth, TargetHealth);
    SetBase(Attacker, FAttributes::GetDamageAttribute(), 20.0f);
    // This has to be an allocated context that names nobody. MakeSpec replaces an invalid handle
    // with a context made by the attacker's component, so passing an empty handle would bring the
    // instigator back.
    const FGameplayEffectContextHandle NoInstigator(UAbilitySystemGlobals::Get().AllocGameplayEffectContext());

    // The weapon effect would add 20 to Damage, but an AttackPower that counts as 0 makes the
    // product 0 whatever Damage is.
    Strike(UTestWeaponDamageEffect::StaticClass(), Target, NoInstigator);

    EXPECT_TRUE(Target->Events.IsEmpty()) << "AttackPower and Damage cannot be captured and count as 0";
    EXPECT_EQ(Base(Target, FAttributes::GetHealthAttribute()), TargetHealth);
}

TEST(DamageExecution, CapturesTheTargetsDefenseLiveAndTheAttackersPowerAndDamageAsSnapshots)
{
    FTestWorld World;
    const FDamageCaptures& Captures = URPGDamageExecution::GetDamageCaptures();
    // Comparing addresses shows that the captures are one shared object, so effects that scope
    // modifiers to DamageDef use the same definition as the execution.
    EXPECT_EQ(&Captures, &URPGDamageExecution::GetDamageCaptures());

    // The last field is the snapshot flag: true fixes the value when the spec is made, false reads
    // it at execution. The order matters too, because the loop below compares by index.
    const FGameplayEffectAttributeCaptureDefinition Expected[] = {
        {FAttributes::GetDefensePowerAttribute(), EGameplayEffectAttributeCaptureSource::Target, false},
        {FAttributes::GetAttackPowerAttribute(), EGameplayEffectAttributeCaptureSource::Source, true},
        {FAttributes::GetDamageAttribute(), EGameplayEffectAttributeCaptureSource::Source, true},
    };
    EXPECT_EQ(Captures.DefensePowerDef, Expected[0]);
    EXPECT_EQ(Captures.AttackPowerDef, Expected[1]);
    EXPECT_EQ(Captures.DamageDef, Expected[2]);
    EXPECT_EQ(FGameplayAttribute(Captures.DamageProperty), FAttributes::GetDamageAttribute());

    const auto* Execution = Cast<URPGDamageExecution>(URPGDamageExecution::StaticClass()->GetDefaultObject());
    ASSERT_NE(Execution, nullptr);
    const TArray<FGameplayEffectAttributeCaptureDefinition>& Relevant = Execution->GetAttributeCaptureDefinitions();
    // Stops the test on a wrong count, so the loop cannot index past the end.
    ASSERT_EQ(Relevant.Num(), 3);
    for (int32 Index = 0; Index < 3; ++Index)
    {
        EXPECT_EQ(Relevant[Index], Expected[Index]) << Relevant[Index].ToSimpleString().ToStdString();
    }
}
} // namespace
