#pragma once

#include "GE_CharacterStats.h"

/** A goblin's stats: 50 health, attack 5, defence 10. */
class UGE_GoblinStats : public UGE_CharacterStats
{
    DECLARE_CLASS(UGE_GoblinStats, UGE_CharacterStats)

public:
    explicit UGE_GoblinStats(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
