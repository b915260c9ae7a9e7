/*
 * Registers the game mode class under the game's script package and passes construction on to the
 * engine's class.
 */
#include "VellmoorGameModeBase.h"

#include "CoreUObject/Registration.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(AVellmoorGameModeBase, VELLMOOR_PACKAGE)

AVellmoorGameModeBase::AVellmoorGameModeBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
