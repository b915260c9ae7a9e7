#pragma once

#include "GameplayAbilities/GameplayEffect.h"

/**
 * Content's starting attributes of a character, applied once as a passive effect at possession: each attribute is
 * overridden with the value the subclass gives (maximum health first, so health is not rescaled after it).
 */
class UGE_CharacterStats : public UGameplayEffect
{
    DECLARE_CLASS(UGE_CharacterStats, UGameplayEffect)

public:
    explicit UGE_CharacterStats(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

protected:
    void SetStats(float MaxHealth, float AttackPower, float DefensePower, float MoveSpeed);
};
