#pragma once

#include "GE_CharacterStats.h"

/** The player's stats: 100 health, attack 20, defence 5. */
class UGE_PlayerStats : public UGE_CharacterStats
{
    DECLARE_CLASS(UGE_PlayerStats, UGE_CharacterStats)

public:
    explicit UGE_PlayerStats(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
