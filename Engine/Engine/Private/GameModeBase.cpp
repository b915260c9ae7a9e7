/*
 * Holds the game mode's choice of game state and player controller classes and exposes both to
 * reflection. It spawns nothing itself, and its match queries and reset are defaults for
 * subclasses to replace.
 */
#include "Engine/GameModeBase.h"

#include "CoreUObject/Registration.h"
#include "Engine/GameStateBase.h"
#include "Engine/PlayerController.h"

IMPLEMENT_CLASS(AGameModeBase, "/Script/Engine")

void AGameModeBase::BindReflection(TClassBinder<AGameModeBase>& B)
{
    B.Config("Game");
    VM_PROPERTY(B, GameStateClass, EPropertyFlags::Edit | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_PROPERTY(B, PlayerControllerClass, EPropertyFlags::Edit | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_FUNCTION(B, HasMatchEnded, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
}

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
    , GameStateClass(AGameStateBase::StaticClass())
    , PlayerControllerClass(APlayerController::StaticClass())
{
}

// A match at this level has no end; a mode with a finish must override this.
bool AGameModeBase::HasMatchEnded() const
{
    return false;
}

void AGameModeBase::ResetLevel() {}
