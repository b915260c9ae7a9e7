#pragma once

#include "Characters/RPGCharacterBase.h"

/** Content's enemy: a plain combatant. */
class ABP_Goblin : public ARPGCharacterBase
{
    DECLARE_CLASS(ABP_Goblin, ARPGCharacterBase)

public:
    explicit ABP_Goblin(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
