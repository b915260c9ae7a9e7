/*
 * Picks the pawn and controller classes in the constructor, so they are set before any player
 * joins.
 */
#include "BP_GameMode.h"

#include "BP_PlayerCharacter.h"
#include "BP_PlayerController.h"
#include "CoreUObject/Registration.h"

IMPLEMENT_CONTENT_CLASS(ABP_GameMode, "/Game/Scripts")

ABP_GameMode::ABP_GameMode(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    DefaultPawnClass = ABP_PlayerCharacter::StaticClass();
    PlayerControllerClass = ABP_PlayerController::StaticClass();
}
