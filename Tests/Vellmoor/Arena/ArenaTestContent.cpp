/*
 * Supplies the characters, marker and arenas the tests spawn, and the scene that sets them up.
 * FArenaScene spawns a marker and an arena, and its entries point at that marker for their spawn
 * place. The test arena replaces the arena's events through reflection bindings and stores what
 * reaches them in arrays and counters that the tests read back. Its native check is counted
 * separately from its content check.
 */
#include "ArenaTestContent.h"

#include "CoreUObject/Registration.h"
#include "Engine/Application/Engine.h"
#include "Engine/Components/CapsuleComponent.h"
#include "Engine/Components/SceneComponent.h"

IMPLEMENT_CONTENT_CLASS(AArenaTestEnemy, "/Game/Tests")
IMPLEMENT_CONTENT_CLASS(AArenaTestWideEnemy, "/Game/Tests")
IMPLEMENT_CONTENT_CLASS(AArenaTestHero, "/Game/Tests")
IMPLEMENT_CONTENT_CLASS(AArenaTestMarker, "/Game/Tests")
IMPLEMENT_CONTENT_CLASS(AArenaTestArena, "/Game/Tests")
IMPLEMENT_CONTENT_CLASS(AArenaTestPickyArena, "/Game/Tests")

AArenaTestEnemy::AArenaTestEnemy(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

AArenaTestWideEnemy::AArenaTestWideEnemy(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // The unequal X and Y scales let a test tell which one the room check uses; the smaller turns
    // a radius of 34 into 68.
    GetCapsuleComponent()->SetRelativeScale3D(FVector(3.0f, 2.0f, 1.0f));
}

AArenaTestHero::AArenaTestHero(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    bIsPlayer = true;
}

AArenaTestMarker::AArenaTestMarker(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // Without a root component the marker would have no place or rotation of its own for the arena
    // to read.
    RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

AArenaTestArena::AArenaTestArena(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void AArenaTestArena::BindReflection(TClassBinder<AArenaTestArena>& Binder)
{
    Binder.Override(&AArena::OnSpawnSucceed_Implementation, &ThisClass::RecordSpawn);
    Binder.Override(&AArena::OnOverlapBegin, &ThisClass::HandleOverlapBegin);
    Binder.Override(&AArena::OnOverlapEnd, &ThisClass::HandleOverlapEnd);
    Binder.Override(&AArena::CheckArenaEnemiesAlive, &ThisClass::HandleCheckArenaEnemiesAlive);
}

void AArenaTestArena::RecordSpawn(FVector SpawnLocation, FRotator SpawnRotation, TSubclassOf<ACharacter> Type)
{
    Spawns.Add(FArenaTestSpawn{GetWorld()->GetFrameCount(), SpawnLocation, SpawnRotation, Type.Get()});
}

void AArenaTestArena::HandleOverlapBegin(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32, bool,
                                         const FHitResult&)
{
    OverlapBegins.Add(OtherActor);
    const ARPGCharacterBase* Character = Cast<ARPGCharacterBase>(OtherActor);
    // Any actor is recorded above, but only a player character starts the arena, and each new
    // entry by one starts it again.
    if (bStartOnPlayerEnter && Character != nullptr && Character->bIsPlayer)
    {
        OnArenaStart();
    }
}

void AArenaTestArena::HandleOverlapEnd(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32)
{
    OverlapEnds.Add(OtherActor);
}

void AArenaTestArena::HandleCheckArenaEnemiesAlive()
{
    ++ContentChecks;
}

// Runs in place of the arena's own check, which is not called from here.
void AArenaTestArena::CheckArenaEnemiesAlive_Implementation()
{
    ++NativeChecks;
}

void AArenaTestPickyArena::BindReflection(TClassBinder<AArenaTestPickyArena>& Binder)
{
    Binder.Override(&AArena::GetAllEnemiesInArena, &ThisClass::FirstEnemyOnly);
}

TArray<AActor*> AArenaTestPickyArena::FirstEnemyOnly()
{
    // Calls the implementation directly because the event would lead back to this override and
    // never end. Trimming from the back keeps the first enemy; an empty result stays empty.
    TArray<AActor*> Enemies = GetAllEnemiesInArena_Implementation();
    while (Enemies.Num() > 1)
    {
        Enemies.RemoveAt(Enemies.Num() - 1);
    }
    return Enemies;
}

FArenaScene::FArenaScene(UClass* ArenaClass)
{
    Reference = World.Spawn<AArenaTestMarker>(ReferenceLocation, ReferenceRotation);
    Arena = World.Spawn<AArena>(FVector::ZeroVector, FRotator::ZeroRotator, ArenaClass);
}

FEnemyStruct& FArenaScene::AddEntry(int32 NumberOfEnemies, float TimeBetweenSpawns, float SpawnDelay, float SpawnRadius)
{
    // The returned reference goes stale if a later call grows the array, so callers have to finish
    // with it first.
    FEnemyStruct& Entry = Arena->EnemyType.Emplace_GetRef();
    Entry.Enemy = AArenaTestEnemy::StaticClass();
    Entry.SpawnInfo.SpawnLocationObjectRef = Reference;
    Entry.SpawnInfo.NumberOfEnemies = NumberOfEnemies;
    Entry.SpawnInfo.TimeBetweenSpawns = TimeBetweenSpawns;
    Entry.SpawnInfo.SpawnDelay = SpawnDelay;
    Entry.SpawnInfo.SpawnRadius = SpawnRadius;
    return Entry;
}

TArray<FString> FArenaScene::Messages() const
{
    TArray<FString> Texts;
    for (const FOnScreenDebugMessage& Message : Engine->GetOnScreenDebugMessages())
    {
        Texts.Add(Message.ScreenMessage);
    }
    return Texts;
}

int32 FArenaScene::CountEnemies() const
{
    int32 Count = 0;
    for (AActor* Actor : World->GetActors())
    {
        // Subclasses count too, while actors already destroyed but still listed do not.
        Count += Actor->IsA(AArenaTestEnemy::StaticClass()) && IsValid(Actor) ? 1 : 0;
    }
    return Count;
}
