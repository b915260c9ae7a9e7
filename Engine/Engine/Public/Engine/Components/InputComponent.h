#pragma once

#include "Engine/Components/ActorComponent.h"

/**
 * The component that receives a local player's input for an actor. Input plug-ins derive their binding
 * components from it; the pawn makes one when a player controller takes it (see APawn::CreatePlayerInputComponent).
 */
class UInputComponent : public UActorComponent
{
    DECLARE_CLASS(UInputComponent, UActorComponent)

public:
    explicit UInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
