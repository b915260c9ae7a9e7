/*
 * Registers a game state class that adds no reflected properties and no behaviour of its own.
 */
#include "Engine/GameStateBase.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(AGameStateBase, "/Script/Engine")

void AGameStateBase::BindReflection(TClassBinder<AGameStateBase>&) {}

AGameStateBase::AGameStateBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
