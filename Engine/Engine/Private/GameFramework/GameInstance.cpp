/*
 * Keeps the game's list of local players and makes the first one on demand, giving it the engine's
 * viewport. Init and Shutdown do nothing at this level.
 */
#include "Engine/GameFramework/GameInstance.h"

#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Application/Engine.h"
#include "Engine/GameFramework/LocalPlayer.h"

IMPLEMENT_CLASS(UGameInstance, "/Script/Engine")

void UGameInstance::BindReflection(TClassBinder<UGameInstance>& B)
{
    VM_PROPERTY(B, LocalPlayers, EPropertyFlags::Transient);
}

UGameInstance::UGameInstance(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UGameInstance::Init() {}

void UGameInstance::Shutdown() {}

ULocalPlayer* UGameInstance::CreateInitialPlayer()
{
    // A repeated call hands back the first player, so this method adds at most one entry to an
    // empty list.
    if (ULocalPlayer* Existing = GetFirstGamePlayer())
    {
        return Existing;
    }
    ULocalPlayer* Player = NewObject<ULocalPlayer>(this, ULocalPlayer::StaticClass(), FName("LocalPlayer"));
    // Without an engine the player is still created, but it has no viewport.
    Player->ViewportClient = GEngine ? GEngine->GameViewport : nullptr;
    LocalPlayers.Add(Player);
    return Player;
}

ULocalPlayer* UGameInstance::GetFirstGamePlayer() const
{
    return LocalPlayers.Num() > 0 ? LocalPlayers[0] : nullptr;
}
