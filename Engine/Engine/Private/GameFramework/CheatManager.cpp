/*
 * Ties a cheat manager to the player controller that is its outer. The world is reached through
 * that controller, so under any other outer both lookups give null.
 */
#include "Engine/GameFramework/CheatManager.h"

#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/PlayerController.h"

IMPLEMENT_CLASS(UCheatManager, "/Script/Engine")

void UCheatManager::BindReflection(TClassBinder<UCheatManager>&) {}

UCheatManager::UCheatManager(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

APlayerController* UCheatManager::GetOuterAPlayerController() const
{
    return Cast<APlayerController>(GetOuter());
}

UWorld* UCheatManager::GetWorld() const
{
    const APlayerController* Controller = GetOuterAPlayerController();
    return Controller ? Controller->GetWorld() : nullptr;
}
