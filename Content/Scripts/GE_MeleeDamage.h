#pragma once

#include "GameplayAbilities/GameplayEffect.h"

/**
 * Content's melee hit: an instant effect whose damage execution turns a base Damage of 12.5 (at level 1) into
 * damage by the attacker's AttackPower over the target's DefensePower.
 */
class UGE_MeleeDamage : public UGameplayEffect
{
    DECLARE_CLASS(UGE_MeleeDamage, UGameplayEffect)

public:
    explicit UGE_MeleeDamage(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    static constexpr float BaseDamage = 12.5f;
};
