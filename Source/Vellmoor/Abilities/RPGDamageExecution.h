#pragma once

#include "GameplayAbilities/GameplayEffectAttributeCaptureDefinition.h"
#include "GameplayAbilities/GameplayEffectExecutionCalculation.h"

class FProperty;

/** The three attributes the damage formula captures, with how each is captured. */
struct FDamageCaptures
{
    FDamageCaptures();

    /** The target's, read when the effect executes. */
    FProperty* DefensePowerProperty;
    FGameplayEffectAttributeCaptureDefinition DefensePowerDef;
    /** The attacker's, taken when the effect spec is made. */
    FProperty* AttackPowerProperty;
    FGameplayEffectAttributeCaptureDefinition AttackPowerDef;
    /** The attacker's, taken when the effect spec is made. */
    FProperty* DamageProperty;
    FGameplayEffectAttributeCaptureDefinition DamageDef;
};

/**
 * The game's damage formula, listed by content's damage effects as their execution: AttackPower ÷ DefensePower ×
 * Damage (a DefensePower of 0 counts as 1), added to the target's Damage attribute when above 0.
 */
class URPGDamageExecution : public UGameplayEffectExecutionCalculation
{
    DECLARE_CLASS(URPGDamageExecution, UGameplayEffectExecutionCalculation)

public:
    explicit URPGDamageExecution(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    void Execute_Implementation(const FGameplayEffectCustomExecutionParameters& ExecutionParams,
                                FGameplayEffectCustomExecutionOutput& OutExecutionOutput) const override;

    /** Built on first use and shared for the life of the process. */
    static const FDamageCaptures& GetDamageCaptures();
};
