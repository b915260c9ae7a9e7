/*
 * Sets up an instant effect with a single execution, whose one modifier feeds BaseDamage into the
 * damage calculation.
 */
#include "GE_MeleeDamage.h"

#include "Abilities/RPGDamageExecution.h"
#include "CoreUObject/Registration.h"

IMPLEMENT_CONTENT_CLASS(UGE_MeleeDamage, "/Game/Scripts")

UGE_MeleeDamage::UGE_MeleeDamage(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    DurationPolicy = EGameplayEffectDurationType::Instant;
    FGameplayEffectExecutionDefinition Execution;
    Execution.CalculationClass = URPGDamageExecution::StaticClass();
    // Adds 12.5 to the captured Damage for this calculation only. Execution is copied into the
    // list below, so it has to be complete by then.
    Execution.CalculationModifiers.Add(FGameplayEffectExecutionScopedModifierInfo(
        URPGDamageExecution::GetDamageCaptures().DamageDef, EGameplayModOp::Additive, FScalableFloat(BaseDamage)));
    Executions.Add(Execution);
}
