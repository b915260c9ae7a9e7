#pragma once

#include "Engine/GameFramework/GameModeBase.h"

/** The module's own game mode: the engine's game mode with nothing added; content or configuration may name it. */
class AVellmoorGameModeBase : public AGameModeBase
{
    DECLARE_CLASS(AVellmoorGameModeBase, AGameModeBase)

public:
    explicit AVellmoorGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
