#pragma once

#include "GA_MeleeAttack.h"

/**
 * The sword's ability ("Ability.Weapon"), granted while the sword is slotted and activated through its slot: a
 * melee attack that reaches a little further.
 */
class UGA_SwordSwing : public UGA_MeleeAttack
{
    DECLARE_CLASS(UGA_SwordSwing, UGA_MeleeAttack)

public:
    explicit UGA_SwordSwing(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
