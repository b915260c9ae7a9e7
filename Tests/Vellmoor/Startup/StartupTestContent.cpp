/*
 * Records the start-up order by logging around the base game mode's own steps: the login line is
 * written before Super::PostLogin and the possession line after it, while StartPlay logs first and
 * then passes on. Log is static, so entries gather until a caller clears it.
 */
#include "StartupTestContent.h"

#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/Pawn.h"
#include "EnhancedInput/EnhancedInputComponent.h"
#include "RPGPlayerControllerBase.h"

IMPLEMENT_CONTENT_CLASS(ATestStartupGameMode, "/Game/Tests")

std::vector<std::string> ATestStartupGameMode::Log;

ATestStartupGameMode::ATestStartupGameMode(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void ATestStartupGameMode::PostLogin(APlayerController* NewPlayer)
{
    Log.push_back("login, begun play " + std::to_string(NewPlayer->HasActorBegunPlay()));
    if (ARPGPlayerControllerBase* Controller = Cast<ARPGPlayerControllerBase>(NewPlayer))
    {
        // Subscribed before Super::PostLogin, so a load during the login itself would be recorded
        // too.
        Controller->GetNativeInventoryLoadedEvent().AddLambda(
            [Controller] {
                Log.push_back("inventory loaded, camera manager " +
                              std::to_string(Controller->PlayerCameraManager != nullptr));
            });
    }
    Super::PostLogin(NewPlayer);
    APawn* Pawn = NewPlayer->GetPawn();
    // Logs -1 when there is no pawn or no enhanced input component, which sets that apart from 0
    // bindings.
    const UEnhancedInputComponent* Input = Pawn ? Cast<UEnhancedInputComponent>(Pawn->InputComponent) : nullptr;
    Log.push_back("possessed, input bindings " + std::to_string(Input ? Input->GetActionEventBindings().Num() : -1) +
                  ", begun play " + std::to_string(Pawn && Pawn->HasActorBegunPlay()));
}

void ATestStartupGameMode::StartPlay()
{
    Log.push_back("start play");
    Super::StartPlay();
}
