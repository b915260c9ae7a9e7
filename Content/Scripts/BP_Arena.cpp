/*
 * Builds a single wave from GoblinCount when play begins, hands it to the base arena and starts it
 * by name. The base then calls back through the two overrides bound in BindReflection, which put
 * each spawn and the final clearing on screen.
 */
#include "BP_Arena.h"

#include "BP_Goblin.h"
#include "ContentMessages.h"
#include "CoreUObject/Registration.h"

IMPLEMENT_CONTENT_CLASS(ABP_Arena, "/Game/Scripts")

ABP_Arena::ABP_Arena(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void ABP_Arena::BindReflection(TClassBinder<ABP_Arena>& Binder)
{
    VM_PROPERTY(Binder, GoblinCount, EPropertyFlags::EditAnywhere);
    Binder.Override(&ThisClass::OnSpawnSucceed_Implementation, &ThisClass::ReportSpawn);
    Binder.Override(&ThisClass::OnArenaCleared, &ThisClass::ReportCleared);
}

void ABP_Arena::BeginPlay()
{
    FEnemyStruct Wave;
    Wave.Enemy = ABP_Goblin::StaticClass();
    Wave.SpawnInfo.SpawnLocationObjectRef = this;
    Wave.SpawnInfo.NumberOfEnemies = GoblinCount;
    Wave.SpawnInfo.TimeBetweenSpawns = 1.0f;
    // The wave is added before the base class begins play and before SpawnStart, so both find it
    // in the list.
    EnemyType.Add(Wave);
    Super::BeginPlay();
    // Content starts an arena through the reflection, as script does.
    CallFunctionByName("SpawnStart");
}

void ABP_Arena::ReportSpawn(FVector SpawnLocation, FRotator, TSubclassOf<ACharacter> Type)
{
    ShowContentMessage(FString::Printf("%s spawned at %s", *Type.Get()->GetName(), *SpawnLocation.ToString()),
                       FColor::Green);
}

void ABP_Arena::ReportCleared()
{
    ShowContentMessage(FString::Printf("%s cleared: its goblins are gone", *GetName()), FColor::Green);
}
