/*
 * Records that play has begun and passes the news to the world. AGameModeBase::StartPlay calls
 * HandleBeginPlay.
 */
#include "Engine/GameFramework/GameStateBase.h"

#include "CoreUObject/Registration.h"
#include "Engine/World/World.h"

IMPLEMENT_CLASS(AGameStateBase, "/Script/Engine")

void AGameStateBase::BindReflection(TClassBinder<AGameStateBase>& B)
{
    VM_PROPERTY(B, bReplicatedHasBegunPlay, EPropertyFlags::Transient);
}

AGameStateBase::AGameStateBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void AGameStateBase::HandleBeginPlay()
{
    // Set before the notification, so code run by NotifyBeginPlay already sees it as true.
    bReplicatedHasBegunPlay = true;
    if (UWorld* World = GetWorld())
    {
        World->NotifyBeginPlay();
    }
}
