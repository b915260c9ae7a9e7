/*
 * Computes a hit as Damage * AttackPower / DefensePower and outputs it as an additive modifier on
 * the Damage attribute. The constructor declares which attributes an effect spec has to capture,
 * and Execute_Implementation evaluates them through the same shared definitions.
 * URPGAttributeSet::PostGameplayEffectExecute then turns the output into a loss of Health.
 */
#include "Abilities/RPGDamageExecution.h"

#include "Abilities/RPGAttributeSet.h"
#include "GameplayAbilities/AggregatorEvaluateParameters.h"
#include "GameplayAbilities/GameplayEffectCustomExecutionOutput.h"
#include "GameplayAbilities/GameplayEffectCustomExecutionParameters.h"
#include "GameplayAbilities/GameplayEffectSpec.h"
#include "GameplayAbilities/GameplayModifierEvaluatedData.h"
#include "Vellmoor.h"

#include <cmath>

IMPLEMENT_CLASS(URPGDamageExecution, VELLMOOR_PACKAGE)

namespace
{
FGameplayEffectAttributeCaptureDefinition CaptureOf(FProperty* Property, EGameplayEffectAttributeCaptureSource Source,
                                                    bool bSnapshot)
{
    return FGameplayEffectAttributeCaptureDefinition(FGameplayAttribute(Property), Source, bSnapshot);
}
} // namespace

// DefensePower is not a snapshot, so a change on the target after the spec was made still counts;
// AttackPower and Damage are fixed from the source when the spec is created. Members initialise in
// the order the class declares them, so each property must be declared ahead of the Def built from
// it.
FDamageCaptures::FDamageCaptures()
    : DefensePowerProperty(FindAttributeProperty(URPGAttributeSet::StaticClass(), "DefensePower"))
    , DefensePowerDef(CaptureOf(DefensePowerProperty, EGameplayEffectAttributeCaptureSource::Target, false))
    , AttackPowerProperty(FindAttributeProperty(URPGAttributeSet::StaticClass(), "AttackPower"))
    , AttackPowerDef(CaptureOf(AttackPowerProperty, EGameplayEffectAttributeCaptureSource::Source, true))
    , DamageProperty(FindAttributeProperty(URPGAttributeSet::StaticClass(), "Damage"))
    , DamageDef(CaptureOf(DamageProperty, EGameplayEffectAttributeCaptureSource::Source, true))
{
}

const FDamageCaptures& URPGDamageExecution::GetDamageCaptures()
{
    // Built on the first call and shared from then on, so the property searches run once.
    static const FDamageCaptures Captures;
    return Captures;
}

URPGDamageExecution::URPGDamageExecution(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    const FDamageCaptures& Captures = GetDamageCaptures();
    // Only attributes listed here are captured, so one that Execute_Implementation evaluates must
    // be added here as well.
    RelevantAttributesToCapture.Add(Captures.DefensePowerDef);
    RelevantAttributesToCapture.Add(Captures.AttackPowerDef);
    RelevantAttributesToCapture.Add(Captures.DamageDef);
}

void URPGDamageExecution::Execute_Implementation(const FGameplayEffectCustomExecutionParameters& ExecutionParams,
                                                 FGameplayEffectCustomExecutionOutput& OutExecutionOutput) const
{
    const FDamageCaptures& Captures = GetDamageCaptures();
    const FGameplayEffectSpec& Spec = ExecutionParams.GetOwningSpec();

    // Modifiers with tag requirements count only if these source and target tags meet them.
    FAggregatorEvaluateParameters EvaluationParameters;
    EvaluationParameters.SourceTags = Spec.CapturedSourceTags.GetAggregatedTags();
    EvaluationParameters.TargetTags = Spec.CapturedTargetTags.GetAggregatedTags();

    // The result of the attempt is not checked, so the starting value matters: a DefensePower left
    // at 0 becomes 1 below and the damage goes undivided, while AttackPower or Damage left at 0
    // yields no damage.
    float DefensePower = 0.0f;
    ExecutionParams.AttemptCalculateCapturedAttributeMagnitude(Captures.DefensePowerDef, EvaluationParameters,
                                                               DefensePower);
    // Neither zero (of either sign) nor not-a-number may divide.
    if (DefensePower == 0.0f || std::isnan(DefensePower))
    {
        DefensePower = 1.0f;
    }

    float AttackPower = 0.0f;
    ExecutionParams.AttemptCalculateCapturedAttributeMagnitude(Captures.AttackPowerDef, EvaluationParameters,
                                                               AttackPower);
    float Damage = 0.0f;
    ExecutionParams.AttemptCalculateCapturedAttributeMagnitude(Captures.DamageDef, EvaluationParameters, Damage);

    // AttackPower 3, DefensePower 2 and Damage 10 give 1.5 * 10 = 15.
    const float Ratio = AttackPower / DefensePower;
    const float DamageDone = Ratio * Damage;
    // Zero, negative and NaN results all fail this test and add no modifier.
    if (DamageDone > 0.0f)
    {
        OutExecutionOutput.AddOutputModifier(FGameplayModifierEvaluatedData(FGameplayAttribute(Captures.DamageProperty),
                                                                            EGameplayModOp::Additive, DamageDone));
    }
}
