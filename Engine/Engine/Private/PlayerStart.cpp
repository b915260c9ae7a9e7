/*
 * Gives the player start a plain scene component as its root, which holds the actor's place in the
 * world.
 */
#include "Engine/PlayerStart.h"

#include "CoreUObject/Registration.h"
#include "Engine/SceneComponent.h"

IMPLEMENT_CLASS(APlayerStart, "/Script/Engine")

void APlayerStart::BindReflection(TClassBinder<APlayerStart>&) {}

APlayerStart::APlayerStart(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
}
