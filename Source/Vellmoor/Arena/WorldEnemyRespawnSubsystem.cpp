/*
 * Snapshots the world's enemies into EnemiesToRespawn and rebuilds them from that list. A
 * recording call has to come before RespawnWorldEnemies; with an empty list, that method destroys
 * the enemies and spawns none. ActorArrayTemp is shared scratch space that CollectCharacters
 * overwrites.
 */
#include "Arena/WorldEnemyRespawnSubsystem.h"

#include "Characters/RPGCharacterBase.h"
#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/World/World.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(UWorldEnemyRespawnSubsystem, VELLMOOR_PACKAGE)

UWorldEnemyRespawnSubsystem::UWorldEnemyRespawnSubsystem(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UWorldEnemyRespawnSubsystem::BindReflection(TClassBinder<UWorldEnemyRespawnSubsystem>& Binder)
{
    VM_PROPERTY(Binder, ActorArrayTemp, EPropertyFlags::Private);
    VM_PROPERTY(Binder, EnemiesToRespawn, EPropertyFlags::Private);

    constexpr EFunctionFlags Callable = EFunctionFlags::BlueprintCallable | EFunctionFlags::Public;
    VM_FUNCTION(Binder, InitialGetEnemyPopulation, Callable);
    VM_FUNCTION(Binder, CheckpointUpdateEnemiesToRespawn, Callable);
    VM_FUNCTION(Binder, RespawnWorldEnemies, Callable);
}

void UWorldEnemyRespawnSubsystem::InitialGetEnemyPopulation()
{
    CollectCharacters();
    for (AActor* Actor : ActorArrayTemp)
    {
        if (IsEnemy(Actor))
        {
            // The static cast relies on IsEnemy having just proved the type.
            RecordEnemy(static_cast<ARPGCharacterBase*>(Actor));
        }
    }
}

void UWorldEnemyRespawnSubsystem::CheckpointUpdateEnemiesToRespawn()
{
    // Emptied first because the next call appends: recording 3 enemies twice would leave 6
    // records.
    EnemiesToRespawn.Empty();
    InitialGetEnemyPopulation();
}

void UWorldEnemyRespawnSubsystem::RespawnWorldEnemies()
{
    // Collected before the spawn loop, so the replacements are not among the actors destroyed.
    CollectCharacters();
    for (AActor* Actor : ActorArrayTemp)
    {
        if (IsEnemy(Actor))
        {
            Actor->Destroy(/*bNetForce=*/false, /*bShouldModifyLevel=*/true);
        }
    }

    UWorld* World = GetWorld();
    // The count is read again on each pass, so records appended during the loop are spawned too,
    // and a shortened list ends it early.
    for (int32 Index = 0; World && Index < EnemiesToRespawn.Num(); ++Index)
    {
        // A copy: a spawned character's begin-play may call back into this subsystem and change the list.
        const FWorldEnemyInfo Record = EnemiesToRespawn[Index];
        // The result is not used: a refused spawn leaves that enemy out this time, but its record
        // stays for the next call.
        World->SpawnActor(Record.EnemyClass.Get(), &Record.Location, &Record.Rotation, FActorSpawnParameters());
    }
}

void UWorldEnemyRespawnSubsystem::Deinitialize()
{
    EnemiesToRespawn.Empty();
    Super::Deinitialize();
}

void UWorldEnemyRespawnSubsystem::CollectCharacters()
{
    UGameplayStatics::GetAllActorsOfClass(this, ARPGCharacterBase::StaticClass(), ActorArrayTemp);
}

void UWorldEnemyRespawnSubsystem::RecordEnemy(const ARPGCharacterBase* Enemy)
{
    FWorldEnemyInfo Record;
    Record.EnemyClass = Enemy->GetClass();
    Record.Location = Enemy->GetActorLocation();
    Record.Rotation = Enemy->GetActorRotation();
    EnemiesToRespawn.Add(Record);
}

bool UWorldEnemyRespawnSubsystem::IsEnemy(const AActor* Actor)
{
    const ARPGCharacterBase* Character = Cast<ARPGCharacterBase>(Actor);
    // IsValid rejects both a failed cast and a character already being destroyed.
    return IsValid(Character) && !Character->bIsPlayer;
}
