/*
 * Runs the rules for players entering and starting a world. PostInitializeComponents spawns the
 * game state, Login spawns a controller, and PostLogin grants cheats and passes the controller to
 * RestartPlayer, which finds a start spot, spawns a pawn and has the controller possess it.
 * StartPlay then begins play through the game state when there is one. The class properties choose
 * what gets spawned, and a failed spawn ends its step early with null or a plain return.
 */
#include "Engine/GameFramework/GameModeBase.h"

#include "CoreUObject/Registration.h"
#include "Engine/Application/Engine.h"
#include "Engine/GameFramework/GameStateBase.h"
#include "Engine/GameFramework/Pawn.h"
#include "Engine/GameFramework/Player.h"
#include "Engine/GameFramework/PlayerController.h"
#include "Engine/GameFramework/PlayerStart.h"
#include "Engine/World/World.h"

IMPLEMENT_CLASS(AGameModeBase, "/Script/Engine")

void AGameModeBase::BindReflection(TClassBinder<AGameModeBase>& B)
{
    B.Config("Game");
    VM_PROPERTY(B, GameStateClass, EPropertyFlags::Edit | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_PROPERTY(B, PlayerControllerClass, EPropertyFlags::Edit | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_PROPERTY(B, DefaultPawnClass, EPropertyFlags::Edit | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_PROPERTY(B, GameState, EPropertyFlags::Transient | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_FUNCTION(B, HasMatchEnded, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
}

// DefaultPawnClass gets no value here. While it stays unset, SpawnDefaultPawnFor returns null and
// players join without a pawn.
AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
    , GameStateClass(AGameStateBase::StaticClass())
    , PlayerControllerClass(APlayerController::StaticClass())
{
}

bool AGameModeBase::HasMatchEnded() const
{
    return false;
}

void AGameModeBase::ResetLevel() {}

void AGameModeBase::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    UWorld* World = GetWorld();
    // An existing GameState is kept, so running this again does not spawn a second one.
    if (!World || GameState)
    {
        return;
    }
    FActorSpawnParameters Params;
    Params.Owner = this;
    // Falls back to the base class when configuration or a subclass has cleared GameStateClass.
    // SpawnPlayerController guards its class in the same way.
    UClass* StateClass = GameStateClass ? GameStateClass.Get() : AGameStateBase::StaticClass();
    GameState = World->SpawnActor<AGameStateBase>(StateClass, FVector::ZeroVector, FRotator::ZeroRotator, Params);
    if (GameState && GEngine)
    {
        GEngine->LogMessage("LogGameMode",
                            FString::Printf("%s spawned its game state %s", *GetName(), *GameState->GetName()));
    }
}

// Creates the controller and links it to the player, but gives it no pawn; that is left to
// PostLogin. Returns null when there is no world or the spawn fails.
APlayerController* AGameModeBase::Login(UPlayer* NewPlayer)
{
    APlayerController* Controller = SpawnPlayerController();
    if (!Controller)
    {
        return nullptr;
    }
    // A null player is accepted: the controller is then spawned unlinked and logged as "a player".
    if (NewPlayer)
    {
        Controller->SetPlayer(NewPlayer);
    }
    if (GEngine)
    {
        GEngine->LogMessage("LogGameMode",
                            FString::Printf("Login: %s joined with the controller %s",
                                            NewPlayer ? *NewPlayer->GetName() : "a player", *Controller->GetName()));
    }
    return Controller;
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
    if (!IsValid(NewPlayer))
    {
        return;
    }
    if (AllowCheats(NewPlayer))
    {
        // Passing true skips the engine's bAllowCheats switch, so AllowCheats alone decides here.
        NewPlayer->AddCheats(true);
    }
    RestartPlayer(NewPlayer);
}

APlayerController* AGameModeBase::SpawnPlayerController()
{
    UWorld* World = GetWorld();
    UClass* ControllerClass = PlayerControllerClass ? PlayerControllerClass.Get() : APlayerController::StaticClass();
    return World ? World->SpawnActor<APlayerController>(ControllerClass) : nullptr;
}

bool AGameModeBase::AllowCheats(APlayerController*)
{
    // Every world of this runtime is standalone.
    return true;
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
    // A controller that already has a pawn is left alone, so a repeated call neither replaces the
    // pawn nor spawns another.
    if (!IsValid(NewPlayer) || NewPlayer->GetPawn())
    {
        return;
    }
    APawn* Pawn = SpawnDefaultPawnFor(NewPlayer, FindPlayerStart(NewPlayer));
    if (!Pawn)
    {
        return;
    }
    NewPlayer->Possess(Pawn);
    if (GEngine)
    {
        GEngine->LogMessage("LogGameMode", FString::Printf("%s possessed %s at %s", *NewPlayer->GetName(),
                                                           *Pawn->GetName(), *Pawn->GetActorLocation().ToString()));
    }
}

// Returns the first valid player start in the world's actor order, whichever controller asks. With
// two starts in a level, the later one is not chosen by this version; override it to spread
// players out.
AActor* AGameModeBase::FindPlayerStart(AController*)
{
    UWorld* World = GetWorld();
    if (!World)
    {
        return nullptr;
    }
    for (AActor* Actor : World->GetActors())
    {
        if (IsValid(Actor) && Actor->IsA(APlayerStart::StaticClass()))
        {
            return Actor;
        }
    }
    return nullptr;
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
    UWorld* World = GetWorld();
    if (!World || !DefaultPawnClass)
    {
        return nullptr;
    }
    // A level without a player start still gets its pawn, at the origin with zero rotation.
    const FVector Location = StartSpot ? StartSpot->GetActorLocation() : FVector::ZeroVector;
    const FRotator Rotation = StartSpot ? StartSpot->GetActorRotation() : FRotator::ZeroRotator;
    FActorSpawnParameters Params;
    Params.Instigator = Cast<APawn>(NewPlayer ? NewPlayer->GetPawn() : nullptr);
    return World->SpawnActor<APawn>(DefaultPawnClass.Get(), Location, Rotation, Params);
}

// Goes through the game state so that its begun-play flag is set before the world is notified.
// Without a game state the world is notified directly.
void AGameModeBase::StartPlay()
{
    if (GameState)
    {
        GameState->HandleBeginPlay();
    }
    else if (UWorld* World = GetWorld())
    {
        World->NotifyBeginPlay();
    }
}
