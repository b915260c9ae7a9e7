// The cost of one attack: a damage effect made by the attacker's ability system component and applied to a target,
// through the damage formula, the attribute set's handling of Damage and the target's script events.

#include "Abilities/RPGAbilitySystemComponent.h"
#include "Abilities/RPGAttributeSet.h"
#include "Abilities/RPGDamageExecution.h"
#include "BenchmarkSupport.h"
#include "Characters/RPGCharacterBase.h"
#include "GameplayAbilities/GameplayEffect.h"
#include "GameplayAbilities/GameplayEffectSpec.h"
#include "TestWorld.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// Neighbouring floats at this size are 64 apart, so in PlainStrike 1.0e9 - 20 rounds back to
// 1.0e9. A hit therefore shows in DamageEvents and HealthChange, not in Health.
constexpr float TargetHealth = 1.0e9f;
} // namespace

/** Content's damage effect: instant, the damage formula with 20 damage scoped to its Damage capture. */
class UBenchDamageEffect : public UGameplayEffect
{
    DECLARE_CLASS(UBenchDamageEffect, UGameplayEffect)

public:
    explicit UBenchDamageEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
        FGameplayEffectExecutionDefinition Execution;
        Execution.CalculationClass = URPGDamageExecution::StaticClass();
        // The 20 is added to the captured Damage for this execution's calculation only.
        // PlainStrike has the same 20 as a constant, so the two must change together or the ratio
        // compares different work.
        Execution.CalculationModifiers.Add(FGameplayEffectExecutionScopedModifierInfo(
            URPGDamageExecution::GetDamageCaptures().DamageDef, EGameplayModOp::Additive, FScalableFloat(20.0f)));
        Executions.Add(Execution);
    }
};
IMPLEMENT_CONTENT_CLASS(UBenchDamageEffect, "/Game/Benchmarks")

/** A content combatant that implements the damage and health events, as every game character does. */
class ABenchCombatant : public ARPGCharacterBase
{
    DECLARE_CLASS(ABenchCombatant, ARPGCharacterBase)

public:
    explicit ABenchCombatant(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
        // Set during construction, so it already holds when SpawnTarget writes the attributes and
        // when the first hit arrives.
        bAbilitiesInitialized = 1;
    }

    // One per damage event, so after a run it should equal the number of strikes on this
    // combatant. HealthChange sums the signed deltas and falls below zero once damage lands.
    int64 DamageEvents = 0;
    float HealthChange = 0.0f;

    void HandleDamaged(float, const FHitResult&, const FGameplayTagContainer&, ARPGCharacterBase*, AActor*)
    {
        ++DamageEvents;
    }
    void HandleHealthChanged(float DeltaValue, const FGameplayTagContainer&) { HealthChange += DeltaValue; }

    static void BindReflection(TClassBinder<ABenchCombatant>& Binder)
    {
        // The handlers have names of their own, so these bindings are what route the base class's
        // events to them. Without them both counters would stay at zero and CheckEveryHitLanded
        // would report an error.
        Binder.Override(&ThisClass::OnDamaged, &ThisClass::HandleDamaged);
        Binder.Override(&ThisClass::OnHealthChanged, &ThisClass::HandleHealthChanged);
    }
};
IMPLEMENT_CONTENT_CLASS(ABenchCombatant, "/Game/Benchmarks")

namespace
{
UAbilitySystemComponent* AbilitySystemOf(const ARPGCharacterBase* Character)
{
    return Character->GetAbilitySystemComponent();
}

/** Health high enough that no target dies during a run. */
ABenchCombatant* SpawnTarget(FTestWorld& World)
{
    ABenchCombatant* Target = World.Spawn<ABenchCombatant>();
    // The maximum is raised before Health, so that a clamp of Health to MaxHealth has no lower
    // limit to cut the new value to.
    AbilitySystemOf(Target)->SetNumericAttributeBase(URPGAttributeSet::GetMaxHealthAttribute(), TargetHealth);
    AbilitySystemOf(Target)->SetNumericAttributeBase(URPGAttributeSet::GetHealthAttribute(), TargetHealth);
    return Target;
}

// Builds a new spec and context for each hit, at level 1, so their creation is part of the
// measured cost along with the application.
void Strike(UAbilitySystemComponent* Source, UAbilitySystemComponent* Target)
{
    const FGameplayEffectSpecHandle Spec =
        Source->MakeOutgoingSpec(UBenchDamageEffect::StaticClass(), 1.0f, Source->MakeEffectContext());
    Source->ApplyGameplayEffectSpecToTarget(*Spec.Data, Target);
}

/** The lower bound of a hit: the formula, the clamp and the two events on plain values. */
struct FPlainCombatant
{
    float Health = TargetHealth;
    float MaxHealth = TargetHealth;
    float AttackPower = 1.0f;
    float DefensePower = 1.0f;
    int64 DamageEvents = 0;
    float HealthChange = 0.0f;
};

void PlainStrike(const FPlainCombatant& Source, FPlainCombatant& Target)
{
    // A zero defence counts as 1, which avoids the division by zero. With the default powers the
    // damage is 1 / 1 * 20 = 20.
    const float Defense = Target.DefensePower != 0.0f ? Target.DefensePower : 1.0f;
    const float Damage = Source.AttackPower / Defense * 20.0f;
    if (Damage > 0.0f)
    {
        const float NewHealth = Target.Health - Damage;
        // Health stays between 0 and MaxHealth: 10 health less 20 damage gives -10, stored as 0.
        // HealthChange still takes the full -20.
        Target.Health = NewHealth < 0.0f ? 0.0f : FMath::Min(NewHealth, Target.MaxHealth);
        ++Target.DamageEvents;
        Target.HealthChange -= Damage;
    }
}

// Seconds for one attacker to hit each of Targets plain combatants once, the same work as one
// benchmark iteration. The victims are built outside the measured lambda and keep their state
// between calls.
double PlainStrikeSeconds(int32 Targets)
{
    FPlainCombatant Source;
    std::vector<FPlainCombatant> Victims(static_cast<size_t>(Targets));
    return Bench::MeasureLowerBound(
        [&]
        {
            for (FPlainCombatant& Victim : Victims)
            {
                PlainStrike(Source, Victim);
            }
            benchmark::DoNotOptimize(Victims.data());
        });
}

/** Stops the figures from counting hits that did not land: each must have raised the target's damage event. */
void CheckEveryHitLanded(benchmark::State& State, const ABenchCombatant* Target)
{
    // Holds only if each iteration strikes the target exactly once: 1000 iterations must leave
    // 1000 events. Call it after the timing loop, when the iteration count is final.
    if (Target->DamageEvents != static_cast<int64>(State.iterations()) || Target->HealthChange >= 0.0f)
    {
        State.SkipWithError("a damage effect dealt no damage; check the effect and the attribute set");
    }
}

void BM_DamageOneTarget(benchmark::State& State)
{
    FTestWorld World;
    // The attacker keeps its default attributes, as it is never struck; only targets need the
    // raised health.
    ABenchCombatant* Attacker = World.Spawn<ABenchCombatant>();
    ABenchCombatant* Target = SpawnTarget(World);
    UAbilitySystemComponent* Source = AbilitySystemOf(Attacker);
    UAbilitySystemComponent* Victim = AbilitySystemOf(Target);

    Bench::FIterationTimer Timer(State);
    for (auto _ : State)
    {
        Timer.Time([&] { Strike(Source, Victim); });
    }
    State.SetItemsProcessed(State.iterations());
    CheckEveryHitLanded(State, Target);
    Timer.ReportAgainst(PlainStrikeSeconds(1));
}
BENCHMARK(BM_DamageOneTarget)->UseManualTime();

// One iteration strikes the whole crowd once from a single attacker, so the reported time is per
// crowd, not per hit.
void BM_DamageCrowd(benchmark::State& State)
{
    const int32 CrowdSize = static_cast<int32>(State.range(0));
    FTestWorld World;
    ABenchCombatant* Attacker = World.Spawn<ABenchCombatant>();
    TArray<ABenchCombatant*> Targets;
    TArray<UAbilitySystemComponent*> Victims;
    for (int32 Index = 0; Index < CrowdSize; ++Index)
    {
        Targets.Add(SpawnTarget(World));
        // The components are looked up ahead of time, which keeps that lookup out of the timed
        // loop.
        Victims.Add(AbilitySystemOf(Targets.Last()));
    }
    UAbilitySystemComponent* Source = AbilitySystemOf(Attacker);

    Bench::FIterationTimer Timer(State);
    for (auto _ : State)
    {
        Timer.Time(
            [&]
            {
                for (UAbilitySystemComponent* Victim : Victims)
                {
                    Strike(Source, Victim);
                }
            });
    }
    // Counts hits rather than passes: 10 iterations over 100 targets make 1000 items, so the item
    // rate can be compared across crowd sizes.
    State.SetItemsProcessed(State.iterations() * CrowdSize);
    // The first and last targets stand for the crowd. Indexing them needs a non-empty crowd, which
    // Sizes ensures by starting at 100.
    CheckEveryHitLanded(State, Targets[0]);
    CheckEveryHitLanded(State, Targets.Last());
    Timer.ReportAgainst(PlainStrikeSeconds(CrowdSize));
}
// Sizes supplies the argument read by State.range(0), and manual time makes the benchmark report
// what FIterationTimer measured.
BENCHMARK(BM_DamageCrowd)->Apply(Bench::Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace

// Supplies main for the program. BENCHMARK registers during static initialisation, so benchmarks
// from other source files linked into the same program run from here too, and none of those files
// may define a main of its own.
BENCHMARK_MAIN();
