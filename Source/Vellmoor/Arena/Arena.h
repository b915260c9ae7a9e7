#pragma once

#include "Arena/EnemyStruct.h"
#include "Core/Rotator.h"
#include "CoreUObject/SubclassOf.h"
#include "Engine/GameFramework/Actor.h"

class ACharacter;
class UBillboardComponent;
class UBoxComponent;
class UPrimitiveComponent;
class USceneComponent;
struct FHitResult;

/**
 * A box-shaped volume placed in a level that spawns waves of enemies on timers. Each entry of EnemyType gets one
 * one-shot timer per enemy at begin-play; starting the arena arms them. An entry without a spawn radius spawns its
 * enemies one after another at its reference actor; one with a radius spawns them all at once along a random
 * walk from it, once a test shows the radius leaves room for them.
 *
 * No function is script-callable: content overrides the native events (OnArenaStart, OnArenaReset...) and
 * implements the script events, and may call Spawn, SpawnEnemies, SpawnEnemiesWithRadius and SpawnStart by name
 * through the reflection.
 */
class AArena : public AActor
{
    DECLARE_CLASS(AArena, AActor)

public:
    explicit AArena(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
    ~AArena() override;

    /** The root. */
    USceneComponent* SceneComponent = nullptr;
    /** The arena's volume, "BoxCollision"; its extent is left to content. */
    UBoxComponent* BoxComponent = nullptr;
    UBillboardComponent* BillboardComponent = nullptr;
    /** The entries, always processed in this order. */
    TArray<FEnemyStruct> EnemyType;
    /** Seconds; only enters each entry's InRate. */
    float InitialSpawnDelayTime = 0.0f;
    /** While false, every tick runs the native body of CheckArenaEnemiesAlive (never a content override). */
    bool bSpawnEnemies = true;
    /** For content; native code neither reads nor writes it. */
    TArray<AActor*> EnemiesInArena;

    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

    /** Native event: does nothing by default. */
    void CheckArenaEnemiesAlive();
    /** Native event: the non-player characters whose location lies inside the box, in spawn order. */
    TArray<AActor*> GetAllEnemiesInArena();
    /** Script event, raised when the arena is cleared. */
    void OnArenaCleared();
    /** Native event: cancels every pending spawn of this arena; spawned enemies stay. */
    void OnArenaReset();
    /** Native event: arms every entry (SpawnStart). */
    void OnArenaStart();
    /** Native event bound to the box's begin-overlap; does nothing by default. */
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
                        UPrimitiveComponent* OtherComponent, int32 OtherBodyIndex, bool bFromSweep,
                        const FHitResult& SweepResult);
    /** Native event bound to the box's end-overlap; does nothing by default. */
    void OnOverlapEnd(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent,
                      int32 OtherBodyIndex);
    /** Script event raised after each enemy the arena spawned, with what was asked of the spawn. */
    void OnSpawnSucceed_Implementation(FVector SpawnLocation, FRotator SpawnRotation, TSubclassOf<ACharacter> Type);

    /** Spawns one enemy of Type; the target of every spawn timer. A refused spawn (or no Type) does nothing. */
    void Spawn(FVector SpawnLocation, FRotator SpawnRotation, TSubclassOf<ACharacter> Type);
    /** Arms an entry without a radius: enemy j after j * TimeBetweenSpawns + 0.1 + SpawnDelay seconds. */
    void SpawnEnemies(FEnemyStruct& EnemyStruct);
    /** Arms an entry with a radius: every enemy after SpawnDelay + 0.1 seconds, along a random walk (rand). */
    void SpawnEnemiesWithRadius(FEnemyStruct& EnemyStruct);
    /** Arms every entry in order; stops at the first radius entry whose radius leaves too little room. */
    void SpawnStart();

    static void BindReflection(TClassBinder<AArena>& Binder);

protected:
    virtual void OnArenaReset_Implementation();
    virtual TArray<AActor*> GetAllEnemiesInArena_Implementation();
    virtual void CheckArenaEnemiesAlive_Implementation();
    virtual void OnArenaStart_Implementation();
    virtual void OnOverlapEnd_Implementation(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
                                             UPrimitiveComponent* OtherComponent, int32 OtherBodyIndex);
    virtual void OnOverlapBegin_Implementation(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
                                               UPrimitiveComponent* OtherComponent, int32 OtherBodyIndex,
                                               bool bFromSweep, const FHitResult& SweepResult);

private:
    /** How many enemies fit around the entry's radius (see the capacity test); infinite for a tiny angle. */
    static float ComputeRadiusCapacity(const FEnemyStruct& EnemyStruct);
    /** The reference actor's location and rotation; false (with the on-screen message) when there is none. */
    static bool GetSpawnReference(const FEnemyStruct& EnemyStruct, FVector& OutLocation, FRotator& OutRotation);
    /** Binds slot Index of the entry to Spawn with the payload and arms it at Rate seconds. */
    void ArmSpawnTimer(FArrayHandleStruct& Timers, int32 Index, float Rate, const FVector& SpawnLocation,
                       const FRotator& SpawnRotation, TSubclassOf<ACharacter> Type);
};
