/*
 * Provides the base for players: an object with a link to its controller, filled in by
 * APlayerController::SetPlayer.
 */
#include "Engine/GameFramework/Player.h"

#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/PlayerController.h"

IMPLEMENT_CLASS(UPlayer, "/Script/Engine")

void UPlayer::BindReflection(TClassBinder<UPlayer>& B)
{
    VM_PROPERTY(B, PlayerController, EPropertyFlags::Transient);
}

UPlayer::UPlayer(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
