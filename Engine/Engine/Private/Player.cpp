/*
 * Registers the player class, whose link to its controller is marked transient because it is
 * runtime state.
 */
#include "Engine/Player.h"

#include "CoreUObject/Registration.h"
#include "Engine/PlayerController.h"

IMPLEMENT_CLASS(UPlayer, "/Script/Engine")

void UPlayer::BindReflection(TClassBinder<UPlayer>& B)
{
    VM_PROPERTY(B, PlayerController, EPropertyFlags::Transient);
}

UPlayer::UPlayer(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
