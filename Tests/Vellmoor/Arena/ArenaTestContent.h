#pragma once

#include "Arena/Arena.h"
#include "Characters/RPGCharacterBase.h"
#include "TestWorld.h"

/** A content enemy: a game character whose bIsPlayer stays false. */
class AArenaTestEnemy : public ARPGCharacterBase
{
    DECLARE_CLASS(AArenaTestEnemy, ARPGCharacterBase)

public:
    explicit AArenaTestEnemy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** A content enemy twice as wide, for the room test. */
class AArenaTestWideEnemy : public AArenaTestEnemy
{
    DECLARE_CLASS(AArenaTestWideEnemy, AArenaTestEnemy)

public:
    explicit AArenaTestWideEnemy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** A content player character: its defaults set bIsPlayer. */
class AArenaTestHero : public ARPGCharacterBase
{
    DECLARE_CLASS(AArenaTestHero, ARPGCharacterBase)

public:
    explicit AArenaTestHero(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** A spawn point placed in the level: an actor with only a scene root. */
class AArenaTestMarker : public AActor
{
    DECLARE_CLASS(AArenaTestMarker, AActor)

public:
    explicit AArenaTestMarker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** One OnSpawnSucceed_Implementation the content arena received. */
struct FArenaTestSpawn
{
    uint64 Frame = 0;
    FVector Location;
    FRotator Rotation;
    UClass* Type = nullptr;
};

/**
 * A content arena: records its spawns and hook calls, starts itself when a player character walks into its box
 * (when bStartOnPlayerEnter), and overrides CheckArenaEnemiesAlive both as content and natively, to tell which one
 * the tick runs.
 */
class AArenaTestArena : public AArena
{
    DECLARE_CLASS(AArenaTestArena, AArena)

public:
    explicit AArenaTestArena(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    TArray<FArenaTestSpawn> Spawns;
    TArray<AActor*> OverlapBegins;
    TArray<AActor*> OverlapEnds;
    int32 ContentChecks = 0;
    int32 NativeChecks = 0;
    bool bStartOnPlayerEnter = false;

    void RecordSpawn(FVector SpawnLocation, FRotator SpawnRotation, TSubclassOf<ACharacter> Type);
    void HandleOverlapBegin(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
                            UPrimitiveComponent* OtherComponent, int32 OtherBodyIndex, bool bFromSweep,
                            const FHitResult& SweepResult);
    void HandleOverlapEnd(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
                          UPrimitiveComponent* OtherComponent, int32 OtherBodyIndex);
    void HandleCheckArenaEnemiesAlive();

    static void BindReflection(TClassBinder<AArenaTestArena>& Binder);

protected:
    void CheckArenaEnemiesAlive_Implementation() override;
};

/** A content arena that reports only the first enemy inside it: an override of GetAllEnemiesInArena. */
class AArenaTestPickyArena : public AArena
{
    DECLARE_CLASS(AArenaTestPickyArena, AArena)

public:
    using AArena::AArena;

    TArray<AActor*> FirstEnemyOnly();

    static void BindReflection(TClassBinder<AArenaTestPickyArena>& Binder);
};

/**
 * A world that has not begun play, its own engine for the on-screen messages, a spawn point at Reference and an
 * arena (Class) at the origin. Fill the entries, then BeginPlay.
 */
struct FArenaScene
{
    explicit FArenaScene(UClass* ArenaClass = AArenaTestArena::StaticClass());

    FTestEngine Engine;
    FTestWorld World{false};
    AArenaTestMarker* Reference = nullptr;
    AArena* Arena = nullptr;

    static inline const FVector ReferenceLocation = FVector(100.0f, 200.0f, 50.0f);
    static inline const FRotator ReferenceRotation = FRotator(0.0f, 45.0f, 0.0f);

    AArenaTestArena* Content() const { return Cast<AArenaTestArena>(Arena); }
    /** Appends an entry of AArenaTestEnemy at the spawn point. */
    FEnemyStruct& AddEntry(int32 NumberOfEnemies, float TimeBetweenSpawns, float SpawnDelay, float SpawnRadius = 0.0f);
    void BeginPlay() { World.BeginPlay(); }
    /** The texts of the on-screen messages so far, oldest first. */
    TArray<FString> Messages() const;
    /** Live enemies (AArenaTestEnemy) in the world. */
    int32 CountEnemies() const;
};
