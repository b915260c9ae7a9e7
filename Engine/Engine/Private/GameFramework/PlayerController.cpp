/*
 * Connects a player to the game through look input, camera, cheats and console commands.
 * PostInitializeComponents creates the player input and tries for a cheat manager, and BeginPlay
 * spawns the camera manager. Look input gathers in RotationInput between ticks, and Tick adds it
 * to the control rotation. ConsoleCommand sends a typed line to the controller, its player input
 * or its cheat manager.
 */
#include "Engine/GameFramework/PlayerController.h"

#include "Core/Config.h"
#include "CoreUObject/Function.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Application/Engine.h"
#include "Engine/GameFramework/CheatManager.h"
#include "Engine/GameFramework/Pawn.h"
#include "Engine/GameFramework/Player.h"
#include "Engine/GameFramework/PlayerCameraManager.h"
#include "Engine/GameFramework/PlayerInput.h"
#include "Engine/World/World.h"

#include <cstdio>

IMPLEMENT_CLASS(APlayerController, "/Script/Engine")

void APlayerController::BindReflection(TClassBinder<APlayerController>& B)
{
    B.Config("Game");
    VM_PROPERTY(B, InputYawScale, EPropertyFlags::Config);
    VM_PROPERTY(B, InputPitchScale, EPropertyFlags::Config);
    VM_PROPERTY(B, InputRollScale, EPropertyFlags::Config);
    VM_PROPERTY(B, Player, EPropertyFlags::Transient);
    VM_PROPERTY(B, PlayerInput, EPropertyFlags::Transient);
    VM_FUNCTION(B, AddYawInput, EFunctionFlags::BlueprintCallable, "Val");
    VM_FUNCTION(B, AddPitchInput, EFunctionFlags::BlueprintCallable, "Val");
    VM_FUNCTION(B, AddRollInput, EFunctionFlags::BlueprintCallable, "Val");
    VM_PROPERTY(B, PlayerCameraManagerClass, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, PlayerCameraManager, EPropertyFlags::Transient | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_PROPERTY(B, CheatClass, EPropertyFlags::Edit);
    VM_PROPERTY(B, CheatManager, EPropertyFlags::Transient | EPropertyFlags::BlueprintReadOnlyAccess);
}

namespace
{
/** The function Name of Object when it is a console command, or null. */
UFunction* FindExecFunction(UObject* Object, FName Name)
{
    UFunction* Function = IsValid(Object) ? Object->FindFunction(Name) : nullptr;
    // Only functions flagged Exec count, so other reflected functions cannot be run by typing
    // their names.
    return Function && Function->HasAnyFunctionFlags(EFunctionFlags::Exec) ? Function : nullptr;
}

/** The player input class named by [/Script/Engine.InputSettings] DefaultPlayerInputClass. */
UClass* DefaultPlayerInputClass()
{
    FString ClassPath;
    // Any failure along the way, be it no config, no entry, an unknown class, a class of the wrong
    // kind or an abstract one, ends at the engine's UPlayerInput, so the result is never null.
    if (GConfig && GConfig->GetString("/Script/Engine.InputSettings", "DefaultPlayerInputClass", ClassPath, GInputIni))
    {
        UClass* Class = FindObject<UClass>(ClassPath.TrimStartAndEnd());
        // An abstract class is refused because PostInitializeComponents instantiates the result.
        if (Class && Class->IsChildOf(UPlayerInput::StaticClass()) && !Class->HasAnyClassFlags(EClassFlags::Abstract))
        {
            return Class;
        }
    }
    return UPlayerInput::StaticClass();
}
} // namespace

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // Keeps Tick, and with it UpdateRotation, running while the game is paused.
    PrimaryActorTick.bTickEvenWhenPaused = true;
    PlayerCameraManagerClass = APlayerCameraManager::StaticClass();
}

void APlayerController::BeginPlay()
{
    Super::BeginPlay();
    SpawnPlayerCameraManager();
}

void APlayerController::SpawnPlayerCameraManager()
{
    UWorld* World = GetWorld();
    // A valid camera manager is kept; one that has become invalid is replaced.
    if (IsValid(PlayerCameraManager) || !World)
    {
        return;
    }
    UClass* CameraClass =
        PlayerCameraManagerClass ? PlayerCameraManagerClass.Get() : APlayerCameraManager::StaticClass();
    FActorSpawnParameters Params;
    Params.Owner = this;
    PlayerCameraManager =
        World->SpawnActor<APlayerCameraManager>(CameraClass, FVector::ZeroVector, FRotator::ZeroRotator, Params);
    if (PlayerCameraManager)
    {
        // Needed for the default view: without PCOwner the manager has no pawn to follow and no
        // control rotation to use.
        PlayerCameraManager->InitializeFor(this);
    }
}

void APlayerController::AddYawInput(float Val)
{
    // Adds up over the frame, so several calls before a tick all count. With InputYawScale at 2,
    // inputs of 1 and 0.5 add 3 degrees of yaw in all. Ignored input adds zero and leaves earlier
    // input in place.
    RotationInput.Yaw += !IsLookInputIgnored() ? Val * InputYawScale : 0.0f;
}

void APlayerController::AddPitchInput(float Val)
{
    RotationInput.Pitch += !IsLookInputIgnored() ? Val * InputPitchScale : 0.0f;
}

void APlayerController::AddRollInput(float Val)
{
    RotationInput.Roll += !IsLookInputIgnored() ? Val * InputRollScale : 0.0f;
}

void APlayerController::UpdateRotation(float)
{
    SetControlRotation(GetControlRotation() + RotationInput);
    // Must be cleared once applied, or the same input would turn the view again on every tick.
    RotationInput = FRotator::ZeroRotator;
}

void APlayerController::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    UpdateRotation(DeltaSeconds);
}

void APlayerController::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    if (!PlayerInput)
    {
        // The controller is made the outer, which is how UPlayerInput::GetOuterAPlayerController
        // finds its way back.
        PlayerInput = NewObject<UPlayerInput>(this, DefaultPlayerInputClass(), FName("PlayerInput"));
    }
    // Not forced, so this first attempt depends on the engine's bAllowCheats.
    // AGameModeBase::PostLogin may force a second one.
    AddCheats();
}

void APlayerController::SetPlayer(UPlayer* InPlayer)
{
    Player = InPlayer;
    if (InPlayer)
    {
        // Sets the link in the other direction, so player and controller can reach each other.
        InPlayer->PlayerController = this;
    }
}

// Creates the cheat manager at most once; later calls return early. bForce overrides only the
// engine switch: without a CheatClass there are still no cheats.
void APlayerController::AddCheats(bool bForce)
{
    const bool bAllowed = bForce || (GEngine && GEngine->bAllowCheats);
    if (CheatManager || !bAllowed || !CheatClass)
    {
        return;
    }
    if (!CheatClass->CanBeWithin(this))
    {
        // The cheat class comes from configuration or content: a mismatch costs the cheats, not the game.
        std::fprintf(stderr, "Cheat class %s exists only within a %s; %s gets no cheat manager\n",
                     *CheatClass->GetName(), *CheatClass->GetClassWithin()->GetName(), *GetName());
        return;
    }
    CheatManager = NewObject<UCheatManager>(this, CheatClass);
    CheatManager->InitCheatManager();
}

void APlayerController::EnableCheats()
{
    AddCheats();
}

// Uses the first word to find a target and then passes on the whole command, arguments included.
// An empty or unknown command returns false and leaves OutError untouched.
bool APlayerController::ConsoleCommand(const FString& Command, FString* OutError)
{
    TArray<FString> Words;
    Command.TrimStartAndEnd().ParseIntoArray(Words, FString(" "));
    if (Words.Num() == 0)
    {
        return false;
    }
    const FName Name(*Words[0]);
    UObject* Target = nullptr;
    // The order sets priority: a command found on the controller hides one of the same name on the
    // player input or cheat manager. Either of those may be null, which FindExecFunction accepts.
    for (UObject* Candidate :
         {static_cast<UObject*>(this), static_cast<UObject*>(PlayerInput), static_cast<UObject*>(CheatManager)})
    {
        if (FindExecFunction(Candidate, Name))
        {
            Target = Candidate;
            break;
        }
    }
    return Target && Target->CallFunctionByNameWithArguments(Command, OutError);
}

void APlayerController::OnPossess(APawn* InPawn)
{
    Super::OnPossess(InPawn);
    // Restarts the pawn only if the base class really took it; otherwise input would be set up on
    // a pawn this controller does not hold.
    if (Pawn == InPawn && IsValid(InPawn))
    {
        InPawn->PawnClientRestart();
    }
}
