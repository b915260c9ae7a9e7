#pragma once

#include "Core/Color.h"
#include "Core/UnrealString.h"
#include "Engine/Application/Engine.h"

/** What content's graphs show the player: an on-screen message of its own line, kept for five seconds. */
inline void ShowContentMessage(const FString& Text, FColor Color = FColor::White)
{
    if (GEngine)
    {
        GEngine->AddOnScreenDebugMessage(-1, 5.0f, Color, Text);
    }
}
