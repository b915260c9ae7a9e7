/*
 * Registers a game instance that exposes no properties and whose Init and Shutdown are empty hooks
 * for subclasses.
 */
#include "Engine/GameInstance.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(UGameInstance, "/Script/Engine")

void UGameInstance::BindReflection(TClassBinder<UGameInstance>&) {}

UGameInstance::UGameInstance(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UGameInstance::Init() {}

void UGameInstance::Shutdown() {}
