#pragma once

#include "BP_GameMode.h"

#include <string>
#include <vector>

/**
 * The game's content game mode, recording the start-up as it happens into Log: each login, what possession left
 * behind, the game mode's StartPlay, and every inventory load of the joining controller with what the controller's
 * own begin-play had done by then (its camera manager).
 */
class ATestStartupGameMode : public ABP_GameMode
{
    DECLARE_CLASS(ATestStartupGameMode, ABP_GameMode)

public:
    explicit ATestStartupGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    static std::vector<std::string> Log;

    void PostLogin(APlayerController* NewPlayer) override;
    void StartPlay() override;
};
