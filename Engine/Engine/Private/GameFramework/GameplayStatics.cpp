/*
 * Offers static helpers that find actors, players, time and the game instance from any object that
 * knows its world. The world lookups go through WorldOf and answer a missing world with null, zero
 * or an empty array. The player lookups build on each other: the character comes from the pawn,
 * and the pawn from the indexed controller.
 */
#include "Engine/GameFramework/GameplayStatics.h"

#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/Actor.h"
#include "Engine/GameFramework/Character.h"
#include "Engine/GameFramework/GameInstance.h"
#include "Engine/GameFramework/PlayerController.h"
#include "Engine/World/World.h"

IMPLEMENT_CLASS(UGameplayStatics, "/Script/Engine")

namespace
{
// Accepts a null context, so callers need to test only the returned world.
UWorld* WorldOf(const UObject* WorldContextObject)
{
    return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
}
} // namespace

void UGameplayStatics::BindReflection(TClassBinder<UGameplayStatics>& B)
{
    const EFunctionFlags Callable = EFunctionFlags::BlueprintCallable;
    // Pure marks plain queries. Functions that fill an output array, create an object or touch a
    // save slot are bound as Callable instead.
    const EFunctionFlags Pure = EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure;
    // The strings name the parameters in declaration order, so they must be kept in step with the
    // signature.
    VM_STATIC_FUNCTION(B, GetAllActorsOfClass, Callable, "WorldContextObject", "ActorClass", "OutActors");
    VM_STATIC_FUNCTION(B, GetPlayerController, Pure, "WorldContextObject", "PlayerIndex");
    VM_STATIC_FUNCTION(B, GetPlayerPawn, Pure, "WorldContextObject", "PlayerIndex");
    VM_STATIC_FUNCTION(B, GetPlayerCharacter, Pure, "WorldContextObject", "PlayerIndex");
    VM_STATIC_FUNCTION(B, GetTimeSeconds, Pure, "WorldContextObject");
    VM_STATIC_FUNCTION(B, GetGameInstance, Pure, "WorldContextObject");
    VM_STATIC_FUNCTION(B, CreateSaveGameObject, Callable, "SaveGameClass");
    VM_STATIC_FUNCTION(B, SaveGameToSlot, Callable, "SaveGameObject", "SlotName", "UserIndex");
    VM_STATIC_FUNCTION(B, LoadGameFromSlot, Callable, "SlotName", "UserIndex");
    VM_STATIC_FUNCTION(B, DoesSaveGameExist, Callable, "SlotName", "UserIndex");
    VM_STATIC_FUNCTION(B, DeleteGameInSlot, Callable, "SlotName", "UserIndex");
}

UGameplayStatics::UGameplayStatics(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
                                           TArray<AActor*>& OutActors)
{
    // Cleared before the checks, so a null class or missing world leaves an empty array and not
    // the caller's old contents.
    OutActors.Reset();
    UClass* Class = ActorClass.Get();
    UWorld* World = WorldOf(WorldContextObject);
    if (!Class || !World)
    {
        return;
    }
    for (AActor* Actor : World->GetActorsOfClass(Class))
    {
        // Actors already being destroyed are left out, since the caller may hold on to the result.
        if (IsValid(Actor) && !Actor->IsActorBeingDestroyed())
        {
            OutActors.Add(Actor);
        }
    }
}

// Counts valid controllers in the order the world lists them, so an index is a position and not a
// lasting identity. It can shift when a controller goes away.
APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
    UWorld* World = WorldOf(WorldContextObject);
    if (!World || PlayerIndex < 0)
    {
        return nullptr;
    }
    int32 Index = 0;
    for (AActor* Actor : World->GetActorsOfClass(APlayerController::StaticClass()))
    {
        // The cast is unchecked and relies on GetActorsOfClass returning only player controllers.
        APlayerController* PlayerController = static_cast<APlayerController*>(Actor);
        // Index moves on only for valid controllers, because the && stops early on the others.
        // With an invalid entry followed by A and B, PlayerIndex 1 skips the first, compares 0 for
        // A and 1 for B, and returns B.
        if (IsValid(PlayerController) && Index++ == PlayerIndex)
        {
            return PlayerController;
        }
    }
    return nullptr;
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
    APlayerController* PlayerController = GetPlayerController(WorldContextObject, PlayerIndex);
    return PlayerController ? PlayerController->GetPawn() : nullptr;
}

// Null also when the player has a pawn that is not an ACharacter, so a null result does not mean
// the player is absent.
ACharacter* UGameplayStatics::GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex)
{
    return Cast<ACharacter>(GetPlayerPawn(WorldContextObject, PlayerIndex));
}

float UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
    UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetTimeSeconds() : 0.0f;
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
    UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetGameInstance() : nullptr;
}
