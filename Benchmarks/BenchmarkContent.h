#pragma once

// The content the world benchmarks play with: the game's goblins, each carrying an active effect and a granted
// ability as in a level, arenas with waves still to come, and walls for the fading component to look through.

#include "Abilities/RPGGameplayAbility.h"
#include "Engine/Components/StaticMeshComponent.h"
#include "Engine/GameFramework/Actor.h"
#include "GameplayAbilities/GameplayEffect.h"

class ARPGCharacterBase;
class UWorld;

/** Content's buff: infinite, +1 AttackPower. */
class UBenchBuffEffect : public UGameplayEffect
{
    DECLARE_CLASS(UBenchBuffEffect, UGameplayEffect)

public:
    explicit UBenchBuffEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Content's attack: an ability instanced per actor that does nothing until activated. */
class UBenchAttackAbility : public URPGGameplayAbility
{
    DECLARE_CLASS(UBenchAttackAbility, URPGGameplayAbility)

public:
    explicit UBenchAttackAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Scenery with collision: a static mesh root. */
class ABenchWall : public AActor
{
    DECLARE_CLASS(ABenchWall, AActor)

public:
    explicit ABenchWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
    static void BindReflection(TClassBinder<ABenchWall>& Binder);

    UStaticMeshComponent* Mesh = nullptr;
};

namespace Bench
{
/** Gives Character the buff and the ability, as its passive effects and startup abilities would. */
void EquipGoblin(ARPGCharacterBase* Character);

/** Spawns content's goblin at Location and equips it. */
ARPGCharacterBase* SpawnGoblin(UWorld* World, const FVector& Location);
} // namespace Bench
