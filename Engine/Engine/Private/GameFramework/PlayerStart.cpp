/*
 * Marks a place where players can enter the level. AGameModeBase::FindPlayerStart searches for it.
 */
#include "Engine/GameFramework/PlayerStart.h"

#include "CoreUObject/Registration.h"
#include "Engine/Components/SceneComponent.h"

IMPLEMENT_CLASS(APlayerStart, "/Script/Engine")

void APlayerStart::BindReflection(TClassBinder<APlayerStart>&) {}

APlayerStart::APlayerStart(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // Supplies the transform that the game mode reads when it places a pawn.
    RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
}
