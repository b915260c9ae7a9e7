#pragma once

#include "Engine/GameFramework/Actor.h"

template <typename T>
class TClassBinder;

/**
 * Placed in a level by content. At begin-play it collects every ARPGCharacterBase of the world (players too);
 * EnemyRespawn flags the collected ones whose health is exactly 0 and spawns a plain AActor at each flagged one's
 * InitialLocation (the world origin for every character), with on-screen debug messages, then forgets them.
 */
class AManualEnemyRespawn : public AActor
{
    DECLARE_CLASS(AManualEnemyRespawn, AActor)

public:
    explicit AManualEnemyRespawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The characters collected at begin-play; emptied by EnemyRespawn. Content may write it. */
    TArray<AActor*> FoundEnemies;

    /**
     * Flags every collected character whose GetHealth is exactly 0 (flags are never cleared), spawns an actor
     * for each flagged one, then empties FoundEnemies. Missing elements and actors that are not characters are
     * skipped; the dead characters themselves stay.
     */
    void EnemyRespawn();
    /** Does nothing. */
    void EnemyStatusReport();

    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

    static void BindReflection(TClassBinder<AManualEnemyRespawn>& Binder);
};
