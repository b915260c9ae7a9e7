/*
 * Implements an actor that a controller can possess and steer. Possession sets the owner and
 * Controller together, and PawnClientRestart then builds the input component; UnPossessed undoes
 * both. Movement input goes to the movement component if there is one and otherwise gathers in
 * ControlInputVector until it is consumed. Look input is handed on to the player controller, whose
 * control rotation the pawn reads back.
 */
#include "Engine/GameFramework/Pawn.h"

#include "Core/Config.h"
#include "CoreUObject/ConfiguredClass.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/Replication.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Components/InputComponent.h"
#include "Engine/Components/PawnMovementComponent.h"
#include "Engine/GameFramework/AIController.h"
#include "Engine/GameFramework/Controller.h"
#include "Engine/GameFramework/PlayerController.h"
#include "Engine/World/World.h"

IMPLEMENT_CLASS(APawn, "/Script/Engine")

namespace
{
/** The input component class named by [/Script/Engine.InputSettings] DefaultInputComponentClass. */
UClass* DefaultInputComponentClass()
{
    return FindConfiguredClass<UInputComponent>("/Script/Engine.InputSettings", "DefaultInputComponentClass",
                                                GInputIni);
}
} // namespace

void APawn::BindReflection(TClassBinder<APawn>& B)
{
    B.Config("Game");
    // The notify is looked up by name, so the string must match the OnRep_Controller function
    // bound below.
    VM_PROPERTY(B, Controller, EPropertyFlags::ReplicatedUsing).SetRepNotify("OnRep_Controller");
    VM_PROPERTY(B, RemoteViewPitch, EPropertyFlags::Replicated);
    VM_FUNCTION(B, OnRep_Controller, EFunctionFlags::None);
    // The cast selects the const signature, so the address stays unambiguous if GetController is
    // overloaded.
    B.Function(static_cast<AController* (APawn::*)() const>(&APawn::GetController), "GetController",
               EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_PROPERTY(B, AIControllerClass, EPropertyFlags::Edit | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_FUNCTION(B, SpawnDefaultController, EFunctionFlags::BlueprintCallable);
    VM_FUNCTION(B, IsPlayerControlled, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, AddMovementInput, EFunctionFlags::BlueprintCallable, "WorldDirection", "ScaleValue", "bForce");
    VM_FUNCTION(B, AddControllerYawInput, EFunctionFlags::BlueprintCallable, "Val");
    VM_FUNCTION(B, AddControllerPitchInput, EFunctionFlags::BlueprintCallable, "Val");
}

APawn::APawn(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = true;
    SetReplicates(true);
    AIControllerClass = AAIController::StaticClass();
}

// Gives an unpossessed pawn a controller of AIControllerClass at its own location and rotation. It
// does nothing if the pawn is already controlled, has no class to spawn or lacks authority, so it
// can be called again without adding a second controller.
void APawn::SpawnDefaultController()
{
    UWorld* World = GetWorld();
    if (Controller || !World || !AIControllerClass || !HasAuthority())
    {
        return;
    }
    FActorSpawnParameters Params;
    Params.Instigator = this;
    AController* NewController =
        World->SpawnActor<AController>(AIControllerClass.Get(), GetActorLocation(), GetActorRotation(), Params);
    if (NewController)
    {
        // Spawning alone does not link the two; Possess does.
        NewController->Possess(this);
    }
}

FRotator APawn::GetControlRotation() const
{
    return Controller ? Controller->GetControlRotation() : FRotator::ZeroRotator;
}

bool APawn::IsPlayerControlled() const
{
    return Cast<APlayerController>(Controller) != nullptr;
}

bool APawn::IsLocallyControlled() const
{
    return Controller && Controller->IsLocalController();
}

// True for a controller of any kind that is not a player controller. An unpossessed pawn is
// neither bot nor player controlled.
bool APawn::IsBotControlled() const
{
    return Controller && !IsPlayerControlled();
}

void APawn::PossessedBy(AController* NewController)
{
    // Owner follows the controller because replication conditions such as COND_SkipOwner are
    // judged by owner.
    SetOwner(NewController);
    Controller = NewController;
}

void APawn::UnPossessed()
{
    SetOwner(nullptr);
    Controller = nullptr;
    // The input component belongs to the possession that ends here. Clearing it lets
    // PawnClientRestart build a fresh one for the next controller.
    DestroyPlayerInputComponent();
    // Called for its side effect: it empties the gathered input so the next controller does not
    // inherit movement from this one.
    ConsumeMovementInputVector();
}

void APawn::OnRep_Controller()
{
    // Completes the link from the controller's side after Controller arrives by replication. A
    // controller that already has a pawn is not redirected.
    if (Controller && !Controller->GetPawn())
    {
        Controller->SetPawn(this);
    }
}

void APawn::PawnClientRestart()
{
    // An existing component is kept, so a repeated restart does not bind the input twice.
    if (!InputComponent)
    {
        InputComponent = CreatePlayerInputComponent();
        if (InputComponent)
        {
            // Subclasses add their bindings here, before the component is registered.
            SetupPlayerInputComponent(InputComponent);
            InputComponent->RegisterComponent();
        }
    }
}

void APawn::SetupPlayerInputComponent(UInputComponent*) {}

UInputComponent* APawn::CreatePlayerInputComponent()
{
    return NewObject<UInputComponent>(this, DefaultInputComponentClass());
}

void APawn::DestroyPlayerInputComponent()
{
    if (InputComponent)
    {
        InputComponent->DestroyComponent();
        InputComponent = nullptr;
    }
}

UPawnMovementComponent* APawn::GetMovementComponent() const
{
    return FindComponentByClass<UPawnMovementComponent>();
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
    if (UPawnMovementComponent* Movement = GetMovementComponent())
    {
        // The component receives bForce too, and the ignore check in Internal_AddMovementInput is
        // not run on this branch.
        Movement->AddInputVector(WorldDirection * ScaleValue, bForce);
    }
    else
    {
        Internal_AddMovementInput(WorldDirection * ScaleValue, bForce);
    }
}

// Returns the input gathered since the last call and resets it. After adding (1,0,0) and (0,1,0)
// it returns (1,1,0); a second call returns zero and sets LastControlInputVector to zero as well,
// so call it once per movement update.
FVector APawn::ConsumeMovementInputVector()
{
    LastControlInputVector = ControlInputVector;
    ControlInputVector = FVector::ZeroVector;
    return LastControlInputVector;
}

void APawn::Internal_AddMovementInput(FVector WorldAccel, bool bForce)
{
    // bForce lets input through even while the controller ignores movement.
    if (bForce || !IsMoveInputIgnored())
    {
        ControlInputVector += WorldAccel;
    }
}

// An unpossessed pawn does not ignore input, so movement can be added without a controller.
bool APawn::IsMoveInputIgnored() const
{
    return Controller && Controller->IsMoveInputIgnored();
}

// Has an effect only with a local player controller; for AI, remote or missing controllers the
// value is dropped. Pitch and roll follow the same rule.
void APawn::AddControllerYawInput(float Val)
{
    APlayerController* PlayerController = Cast<APlayerController>(Controller);
    if (Val != 0.0f && PlayerController && PlayerController->IsLocalPlayerController())
    {
        PlayerController->AddYawInput(Val);
    }
}

void APawn::AddControllerPitchInput(float Val)
{
    APlayerController* PlayerController = Cast<APlayerController>(Controller);
    if (Val != 0.0f && PlayerController && PlayerController->IsLocalPlayerController())
    {
        PlayerController->AddPitchInput(Val);
    }
}

void APawn::AddControllerRollInput(float Val)
{
    APlayerController* PlayerController = Cast<APlayerController>(Controller);
    if (Val != 0.0f && PlayerController && PlayerController->IsLocalPlayerController())
    {
        PlayerController->AddRollInput(Val);
    }
}

void APawn::Destroyed()
{
    // The controller is told only if it still points at this pawn. One that has moved on to
    // another pawn must not be told that its pawn is going away.
    if (Controller && Controller->GetPawn() == this)
    {
        Controller->PawnPendingDestroy(this);
    }
    Super::Destroyed();
}

void APawn::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    // The owning controller's connection is skipped, since that side produces the view pitch
    // itself.
    DOREPLIFETIME_WITH_PARAMS(APawn, RemoteViewPitch, FDoRepLifetimeParams{ELifetimeCondition::COND_SkipOwner});
    DOREPLIFETIME(APawn, Controller);
}
