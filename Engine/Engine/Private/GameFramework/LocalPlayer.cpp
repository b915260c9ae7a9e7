/*
 * Represents a player on this machine and holds its viewport, which
 * UGameInstance::CreateInitialPlayer sets. SpawnPlayActor leaves the spawning to the world and
 * returns null without one.
 */
#include "Engine/GameFramework/LocalPlayer.h"

#include "CoreUObject/Registration.h"
#include "Engine/Slate/GameViewportClient.h"
#include "Engine/World/World.h"

IMPLEMENT_CLASS(ULocalPlayer, "/Script/Engine")

void ULocalPlayer::BindReflection(TClassBinder<ULocalPlayer>& B)
{
    VM_PROPERTY(B, ViewportClient, EPropertyFlags::Transient);
}

ULocalPlayer::ULocalPlayer(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

APlayerController* ULocalPlayer::SpawnPlayActor(UWorld* InWorld)
{
    return InWorld ? InWorld->SpawnPlayActor(this) : nullptr;
}
