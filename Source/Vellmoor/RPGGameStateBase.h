#pragma once

#include "Engine/GameFramework/GameStateBase.h"

/** The game's game state, named by its game mode; the engine's game state with nothing added. */
class ARPGGameStateBase : public AGameStateBase
{
    DECLARE_CLASS(ARPGGameStateBase, AGameStateBase)

public:
    explicit ARPGGameStateBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
