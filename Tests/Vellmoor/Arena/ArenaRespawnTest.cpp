/*
 * Checks that enemies an arena spawns enter the respawn subsystem's records at a checkpoint and
 * come back fresh at the next respawn. One placed grunt is recorded first, then the arena spawns
 * two enemies, so the list grows from one record to three. The subsystem's functions and its list
 * are reached by name through reflection, and the three calls must run in the order population,
 * checkpoint, respawn.
 */
#include "ArenaTestContent.h"
#include "RespawnTestCharacters.h"

#include "Arena/WorldEnemyRespawnSubsystem.h"
#include "CoreUObject/Property.h"
#include "CoreUObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

namespace
{
TEST(ArenaRespawn, EnemiesAnArenaSpawnedAreRecordedAtTheNextCheckpointAndReplacedByTheNextRespawn)
{
    FArenaScene Scene;
    Scene.AddEntry(/*NumberOfEnemies=*/2, /*TimeBetweenSpawns=*/1.0f, /*SpawnDelay=*/0.0f);
    ARespawnTestGrunt* Placed = Scene.World.Spawn<ARespawnTestGrunt>(FVector(-500.0f, 0.0f, 0.0f));
    Scene.BeginPlay();
    UWorldEnemyRespawnSubsystem* Subsystem = Scene.World->GetSubsystem<UWorldEnemyRespawnSubsystem>();
    const FProperty* Property = Subsystem->GetClass()->FindPropertyByName(FName("EnemiesToRespawn"));
    // Records refers to the subsystem's own array, so the later asserts see its updates without
    // another lookup.
    const TArray<FWorldEnemyInfo>& Records = *Property->ContainerPtrToValuePtr<TArray<FWorldEnemyInfo>>(Subsystem);

    Subsystem->CallFunctionByName<void>(FName("InitialGetEnemyPopulation"));
    ASSERT_EQ(Records.Num(), 1);

    Scene.Arena->OnArenaStart();
    Scene.World.TickSeconds(2.0f);
    ASSERT_EQ(Scene.CountEnemies(), 2);
    Subsystem->CallFunctionByName<void>(FName("CheckpointUpdateEnemiesToRespawn"));

    ASSERT_EQ(Records.Num(), 3);
    EXPECT_EQ(Records[0].EnemyClass.Get(), ARespawnTestGrunt::StaticClass());
    for (int32 Index = 1; Index < 3; ++Index)
    {
        EXPECT_EQ(Records[Index].EnemyClass.Get(), AArenaTestEnemy::StaticClass());
        EXPECT_EQ(Records[Index].Location, FArenaScene::ReferenceLocation);
    }

    // Weak pointers can still be asked about actors the respawn has destroyed; the base class
    // filter takes in the grunt as well as the arena's two.
    TArray<TWeakObjectPtr<AActor>> Before;
    for (AActor* Actor : Scene.World->GetActors())
    {
        if (Actor->IsA<ARPGCharacterBase>())
        {
            Before.Add(Actor);
        }
    }
    Subsystem->CallFunctionByName<void>(FName("RespawnWorldEnemies"));

    for (const TWeakObjectPtr<AActor>& Old : Before)
    {
        EXPECT_FALSE(Old.IsValid()) << "the placed enemy and the arena's are all destroyed";
    }
    EXPECT_FALSE(IsValid(Placed));
    EXPECT_EQ(Scene.CountEnemies(), 2) << "the arena's two come back as new characters";
    int32 Grunts = 0;
    for (AActor* Actor : Scene.World->GetActors())
    {
        Grunts += Actor->GetClass() == ARespawnTestGrunt::StaticClass() ? 1 : 0;
    }
    EXPECT_EQ(Grunts, 1);
}
} // namespace
