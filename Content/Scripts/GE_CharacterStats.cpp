/*
 * Builds an instant effect that overrides character attributes; a subclass calls SetStats from its
 * constructor to supply the numbers.
 */
#include "GE_CharacterStats.h"

#include "Abilities/RPGAttributeSet.h"
#include "CoreUObject/Registration.h"

IMPLEMENT_CONTENT_CLASS(UGE_CharacterStats, "/Game/Scripts")

UGE_CharacterStats::UGE_CharacterStats(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    DurationPolicy = EGameplayEffectDurationType::Instant;
}

// Appends five modifiers and clears none, so call it once per object; a second call would leave
// both sets in the list.
void UGE_CharacterStats::SetStats(float MaxHealth, float AttackPower, float DefensePower, float MoveSpeed)
{
    const auto Override = [this](const FGameplayAttribute& Attribute, float Value)
    { Modifiers.Add(FGameplayModifierInfo(Attribute, EGameplayModOp::Override, FScalableFloat(Value))); };
    Override(URPGAttributeSet::GetMaxHealthAttribute(), MaxHealth);
    // Health takes MaxHealth too, so a character starts at full health.
    Override(URPGAttributeSet::GetHealthAttribute(), MaxHealth);
    Override(URPGAttributeSet::GetAttackPowerAttribute(), AttackPower);
    Override(URPGAttributeSet::GetDefensePowerAttribute(), DefensePower);
    Override(URPGAttributeSet::GetMoveSpeedAttribute(), MoveSpeed);
}
