#include "Engine/GameModeBase.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(AGameModeBase, "/Script/Engine")

void AGameModeBase::BindReflection(TClassBinder<AGameModeBase>& B)
{
    B.Config("Game");
}

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}
