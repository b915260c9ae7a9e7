#pragma once

#include "Arena/WorldEnemyInfo.h"
#include "Engine/World/WorldSubsystem.h"

class AActor;
class ARPGCharacterBase;
template <typename T>
class TClassBinder;

/**
 * Records the level's enemies (every ARPGCharacterBase whose bIsPlayer is false) as class, location and rotation,
 * and re-creates them on request. Content calls it at level start, at each checkpoint and to respawn; the world
 * makes one with itself.
 */
class UWorldEnemyRespawnSubsystem : public UWorldSubsystem
{
    DECLARE_CLASS(UWorldEnemyRespawnSubsystem, UWorldSubsystem)

public:
    explicit UWorldEnemyRespawnSubsystem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Appends a record for every enemy in the world; what was recorded before stays. */
    void InitialGetEnemyPopulation();
    /** Replaces the records with one per enemy in the world now. */
    void CheckpointUpdateEnemiesToRespawn();
    /**
     * Destroys every enemy in the world, whatever its health, then spawns one character per record. The records
     * stay as they are, so a second call re-creates the same set.
     */
    void RespawnWorldEnemies();

    /** Forgets the records when the world tears the subsystem down. */
    void Deinitialize() override;

    static void BindReflection(TClassBinder<UWorldEnemyRespawnSubsystem>& Binder);

private:
    /** Refills ActorArrayTemp with the world's ARPGCharacterBase actors, in spawn order. */
    void CollectCharacters();
    /** Appends Enemy's record: its class, and its root component's world location and rotation (zero without one). */
    void RecordEnemy(const ARPGCharacterBase* Enemy);
    static bool IsEnemy(const AActor* Actor);

    /** Scratch list, refilled by each call with the world's ARPGCharacterBase actors. */
    TArray<AActor*> ActorArrayTemp;
    /** The recorded enemies, in recording order. */
    TArray<FWorldEnemyInfo> EnemiesToRespawn;
};
