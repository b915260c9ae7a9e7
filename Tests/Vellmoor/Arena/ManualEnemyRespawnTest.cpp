/*
 * Checks the respawn actor through what it leaves behind: its FoundEnemies list, the
 * bMarkedForRespawn flag on the characters, the actors in the world and the on-screen messages.
 * The fixture spawns its three characters first and a test then spawns the respawn actor, so the
 * order of spawning decides who is collected. A test sets a health, calls EnemyRespawn by name as
 * content does, and compares the side effects. Messages pile up in the engine, so tests clear them
 * before a call whose texts they want to compare.
 */
#include "RespawnTestCharacters.h"
#include "TestWorld.h"

#include "Arena/ManualEnemyRespawn.h"
#include "Engine/Application/Engine.h"

#include <gtest/gtest.h>

namespace
{
/**
 * Three characters (two enemies and a player) placed away from the origin, and a respawn actor spawned after
 * them, so its begin-play collects all three. Health is set before the respawn actor is used.
 */
class ManualEnemyRespawnTest : public ::testing::Test
{
protected:
    ManualEnemyRespawnTest()
    {
        // The spawn order is part of the expected result: FoundEnemies is later compared with
        // {Grunt, Brute, Hero}, element by element.
        Grunt = World.Spawn<ARespawnTestGrunt>(FVector(100.0f, 200.0f, 300.0f), FRotator(0.0f, 90.0f, 0.0f));
        // Brute stands away from the origin, so an actor found at the origin cannot be confused
        // with one placed where the dead character was.
        Brute = World.Spawn<ARespawnTestBrute>(FVector(-50.0f, 0.0f, 0.0f));
        Hero = World.Spawn<ARespawnTestHero>(FVector(0.0f, 400.0f, 0.0f));
        // With everyone at 100, a test that sets one health to zero gets exactly one dead
        // character.
        SetRespawnTestHealth(Grunt, 100.0f);
        SetRespawnTestHealth(Brute, 100.0f);
        SetRespawnTestHealth(Hero, 100.0f);
    }

    // Spawning runs begin-play, which fills FoundEnemies and posts a message. That message is
    // cleared here, so MessageTexts() later shows only what the test's own call posted.
    AManualEnemyRespawn* SpawnRespawner()
    {
        AManualEnemyRespawn* Spawned = World.Spawn<AManualEnemyRespawn>();
        Engine->ClearOnScreenDebugMessages();
        return Spawned;
    }

    /** Calls EnemyRespawn by name, as content does. */
    static void EnemyRespawn(AManualEnemyRespawn* Respawner)
    {
        Respawner->CallFunctionByName<void>(FName("EnemyRespawn"));
    }

    /** The live actors of exactly the engine's base class: what EnemyRespawn spawns. */
    TArray<AActor*> PlainActors() const
    {
        // The class is compared exactly, since characters and the respawn actor also derive from
        // AActor and an inheritance test would count them. A prop spawned by a test as a bare
        // AActor does count.
        return World->GetActors().FilterByPredicate(
            [](AActor* Actor) { return IsValid(Actor) && Actor->GetClass() == AActor::StaticClass(); });
    }

    TArray<FString> MessageTexts() const
    {
        TArray<FString> Texts;
        for (const FOnScreenDebugMessage& Message : Engine->GetOnScreenDebugMessages())
        {
            Texts.Add(Message.ScreenMessage);
        }
        return Texts;
    }

    // Declared before World, so the engine is constructed first and outlives the world, whose
    // actors post messages to it.
    FTestEngine Engine;
    FTestWorld World;
    ARespawnTestGrunt* Grunt = nullptr;
    ARespawnTestBrute* Brute = nullptr;
    ARespawnTestHero* Hero = nullptr;
};

TEST_F(ManualEnemyRespawnTest, BeginPlayCollectsEveryCharacterAndSaysSo)
{
    // The prop exists before the respawn actor does, so its absence from the list is due to its
    // class and not to the time it arrived.
    AActor* Prop = World.Spawn<AActor>();
    AManualEnemyRespawn* Respawner = World.Spawn<AManualEnemyRespawn>();

    EXPECT_EQ(Respawner->FoundEnemies, (TArray<AActor*>{Grunt, Brute, Hero})) << "players too; no other actors";
    EXPECT_FALSE(Respawner->FoundEnemies.Contains(Prop));
    ASSERT_EQ(Engine->GetOnScreenDebugMessages().Num(), 1);
    const FOnScreenDebugMessage& Message = Engine->GetOnScreenDebugMessages()[0];
    EXPECT_EQ(Message.ScreenMessage, "sdjfhjsdhfs");
    // A key of -1 adds a message instead of replacing an earlier one, which is why several
    // messages can stand side by side.
    EXPECT_EQ(Message.Key, -1);
    EXPECT_EQ(Message.TimeToDisplay, 15.0f);
    EXPECT_EQ(Message.DisplayColor, FColor::Yellow);
    EXPECT_TRUE(Respawner->PrimaryActorTick.bCanEverTick);
}

TEST_F(ManualEnemyRespawnTest, OneDeadOfThreeIsFlaggedAndGetsAnActorAtItsInitialLocation)
{
    AManualEnemyRespawn* Respawner = SpawnRespawner();
    // Health drops after the list was collected, so the call has to read health when it runs and
    // not rely on what begin-play saw.
    SetRespawnTestHealth(Brute, 0.0f);
    World.Tick(1);

    EnemyRespawn(Respawner);

    const TArray<AActor*> Spawned = PlainActors();
    ASSERT_EQ(Spawned.Num(), 1);
    EXPECT_EQ(Spawned[0]->GetActorLocation(), FVector::ZeroVector) << "InitialLocation is the world origin";
    EXPECT_TRUE(Spawned[0]->HasActorBegunPlay());
    // One message gives the number of entries considered, then a location and a name follow per
    // spawned actor: three entries with one dead give 1 + 2 = 3 messages.
    EXPECT_EQ(MessageTexts(), (TArray<FString>{"3", "X=0.000 Y=0.000 Z=0.000", Spawned[0]->GetName()}));
    for (const FOnScreenDebugMessage& Message : Engine->GetOnScreenDebugMessages())
    {
        EXPECT_EQ(Message.Key, -1);
        EXPECT_EQ(Message.TimeToDisplay, 15.0f);
        EXPECT_EQ(Message.DisplayColor, FColor::Red);
    }
    EXPECT_TRUE(Brute->bMarkedForRespawn);
    EXPECT_FALSE(Grunt->bMarkedForRespawn);
    EXPECT_FALSE(Hero->bMarkedForRespawn);
    EXPECT_TRUE(IsValid(Brute)) << "the dead character itself stays";
    // The call empties the list. That is why the second call below reports 0 and spawns nothing,
    // although Brute is still dead and still flagged.
    EXPECT_TRUE(Respawner->FoundEnemies.IsEmpty());

    Engine->ClearOnScreenDebugMessages();
    EnemyRespawn(Respawner);
    EXPECT_EQ(MessageTexts(), (TArray<FString>{"0"})) << "nothing is left to consider";
    EXPECT_EQ(PlainActors().Num(), 1);
}

struct FHealthCase
{
    const char* Name;
    float Health;
    bool bFlagged;
};

// The health test has no tolerance: 1.0e-30 is not zero and counts as alive, while -0.0 compares
// equal to 0.0 and counts as dead.
TEST_F(ManualEnemyRespawnTest, OnlyAHealthOfExactlyZeroCountsAsDead)
{
    // clang-format off
    const FHealthCase Cases[] = {
        {"zero",                0.0f,      true},
        {"negative zero",       -0.0f,     true},
        {"a tiny positive",     1.0e-30f,  false},
        {"a sliver",            0.001f,    false},
        {"full",                100.0f,    false},
    };
    // clang-format on
    for (const FHealthCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ARespawnTestGrunt* Character = World.Spawn<ARespawnTestGrunt>();
        SetRespawnTestHealth(Character, Case.Health);
        AManualEnemyRespawn* Respawner = SpawnRespawner();
        // A new respawn actor collects the characters of the earlier cases too, some of them
        // already flagged. Replacing the list leaves only this case's character.
        Respawner->FoundEnemies = {Character};
        // The world is shared by the cases, so spawned actors add up. Only the difference belongs
        // to this case: 2 already exist when the third case starts.
        const int32 ActorsBefore = PlainActors().Num();

        EnemyRespawn(Respawner);

        EXPECT_EQ(Character->bMarkedForRespawn, Case.bFlagged);
        EXPECT_EQ(PlainActors().Num() - ActorsBefore, Case.bFlagged ? 1 : 0);
    }
}

TEST_F(ManualEnemyRespawnTest, ADeadPlayerIsFlaggedLikeAnyOtherCharacter)
{
    // The hero has bIsPlayer set, and the result shows that this actor does not look at it.
    AManualEnemyRespawn* Respawner = SpawnRespawner();
    SetRespawnTestHealth(Hero, 0.0f);

    EnemyRespawn(Respawner);

    EXPECT_TRUE(Hero->bMarkedForRespawn);
    EXPECT_EQ(PlainActors().Num(), 1);
}

TEST_F(ManualEnemyRespawnTest, AFlaggedCharacterSpawnsAgainWheneverItIsCollectedEvenOnceHealed)
{
    AManualEnemyRespawn* Respawner = SpawnRespawner();
    SetRespawnTestHealth(Grunt, 0.0f);
    EnemyRespawn(Respawner);
    ASSERT_TRUE(Grunt->bMarkedForRespawn);

    // At 80 health the grunt is no longer dead, so only the flag left by the first call can cause
    // the second spawn.
    SetRespawnTestHealth(Grunt, 80.0f);
    Respawner->FoundEnemies = {Grunt, Brute}; // content refills the list
    Engine->ClearOnScreenDebugMessages();
    EnemyRespawn(Respawner);

    EXPECT_TRUE(Grunt->bMarkedForRespawn) << "nothing clears the flag";
    // One actor comes from each of the two calls; Brute is healthy and unflagged and adds none.
    EXPECT_EQ(PlainActors().Num(), 2);
    EXPECT_EQ(MessageTexts().Num(), 3) << "the count, then one location and one name";
    EXPECT_EQ(MessageTexts()[0], "2");
}

TEST_F(ManualEnemyRespawnTest, CharactersThatArriveAfterBeginPlayAreNotConsidered)
{
    AManualEnemyRespawn* Respawner = SpawnRespawner();
    // Dead but not in the list, which was filled when the respawn actor began play. The reported
    // count stays at the fixture's 3.
    ARespawnTestGrunt* Latecomer = World.Spawn<ARespawnTestGrunt>();
    SetRespawnTestHealth(Latecomer, 0.0f);

    EnemyRespawn(Respawner);

    EXPECT_FALSE(Latecomer->bMarkedForRespawn);
    EXPECT_EQ(PlainActors().Num(), 0);
    EXPECT_EQ(MessageTexts(), (TArray<FString>{"3"}));
}

TEST_F(ManualEnemyRespawnTest, MissingCharactersAndOtherActorsInTheListAreSkipped)
{
    AManualEnemyRespawn* Respawner = SpawnRespawner();
    SetRespawnTestHealth(Grunt, 0.0f);
    SetRespawnTestHealth(Brute, 0.0f);
    Grunt->Destroy();
    CollectGarbage(); // the collector clears the list's pointer to the destroyed grunt
    Brute->Destroy(); // destroyed, not yet collected
    AActor* Prop = World.Spawn<AActor>();
    Respawner->FoundEnemies.Add(Prop);
    // Taken after both removals and the prop's arrival, so only a spawn by the call could change
    // the number.
    const int32 ActorsBefore = World->GetActors().Num();

    EnemyRespawn(Respawner);

    // The count is the length of the list before anything is skipped: the cleared pointer, the
    // destroyed brute, the hero and the prop make 4.
    EXPECT_EQ(MessageTexts(), (TArray<FString>{"4"}));
    EXPECT_EQ(World->GetActors().Num(), ActorsBefore) << "nothing spawned";
    EXPECT_TRUE(Respawner->FoundEnemies.IsEmpty());
}

TEST_F(ManualEnemyRespawnTest, StatusReportChangesNothing)
{
    AManualEnemyRespawn* Respawner = SpawnRespawner();
    SetRespawnTestHealth(Grunt, 0.0f);
    const int32 ActorsBefore = World->GetActors().Num();

    Respawner->CallFunctionByName<void>(FName("EnemyStatusReport"));
    // A few frames pass so that an effect delayed beyond the call would show as well.
    World.Tick(3);

    EXPECT_EQ(Respawner->FoundEnemies, (TArray<AActor*>{Grunt, Brute, Hero}));
    EXPECT_FALSE(Grunt->bMarkedForRespawn);
    EXPECT_EQ(World->GetActors().Num(), ActorsBefore);
    EXPECT_TRUE(Engine->GetOnScreenDebugMessages().IsEmpty());
}
} // namespace
