#pragma once

#include "RPGGameModeBase.h"

/** Content's game mode: players control BP_PlayerCharacter through BP_PlayerController. */
class ABP_GameMode : public ARPGGameModeBase
{
    DECLARE_CLASS(ABP_GameMode, ARPGGameModeBase)

public:
    explicit ABP_GameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
