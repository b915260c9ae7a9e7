/*
 * Registers the game state class, whose constructor just forwards to the engine's.
 */
#include "RPGGameStateBase.h"

#include "CoreUObject/Registration.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(ARPGGameStateBase, VELLMOOR_PACKAGE)

ARPGGameStateBase::ARPGGameStateBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
