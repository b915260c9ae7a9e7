/*
 * Drives an arena through FArenaScene and checks when, where and how many enemies it spawns. A
 * typical test adds entries, begins play, starts the arena, ticks the world and reads the recorded
 * spawns, the enemy count or the on-screen messages. Entries with a zero radius spawn one after
 * another; those with a radius spawn together after passing a room test. Entries have to be added
 * before BeginPlay, which sizes their timer slots. Time runs at 60 frames a second, so the minimum
 * delay of 0.1 seconds is 6 frames.
 */
#include "ArenaTestContent.h"

#include "Engine/Components/BillboardComponent.h"
#include "Engine/Components/BoxComponent.h"
#include "Engine/Timers/TimerManager.h"
#include "Engine/World/World.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
const FString NoReferenceMessage("NO SPAWN LOCATION OBJECT REF SELECTED");
const FString TooSmallMessage("SPAWN RADIUS IS TOO SMALL. STOP CRASHING THE GAME :MADGE: !");

/** The frames (from the start of play) on which the content arena saw each spawn. */
TArray<uint64> SpawnFrames(const AArenaTestArena* Arena)
{
    TArray<uint64> Frames;
    for (const FArenaTestSpawn& Spawn : Arena->Spawns)
    {
        Frames.Add(Spawn.Frame);
    }
    return Frames;
}

// Gives the frames for times counted from frame zero, so it matches SpawnFrames only when the
// arena is started before the first tick.
TArray<uint64> FramesAt(std::initializer_list<float> Seconds)
{
    TArray<uint64> Frames;
    for (const float Time : Seconds)
    {
        Frames.Add(static_cast<uint64>(FTestWorld::FramesFor(Time)));
    }
    return Frames;
}

TEST(Arena, ConstructionMakesTheComponentsAndBeginPlayFillsTheTimerSlots)
{
    FArenaScene Scene;
    AArena* Arena = Scene.Arena;
    // Set before BeginPlay because InRate is worked out there: 3 enemies * 1.5 seconds + 0.25 =
    // 4.75.
    Arena->InitialSpawnDelayTime = 0.25f;
    Scene.AddEntry(3, 1.5f, 0.0f);
    Scene.AddEntry(0, 2.0f, 0.0f);
    Scene.BeginPlay();

    ASSERT_NE(Arena->SceneComponent, nullptr);
    EXPECT_EQ(Arena->GetRootComponent(), Arena->SceneComponent);
    EXPECT_EQ(Arena->BoxComponent->GetFName(), FName("BoxCollision"));
    EXPECT_EQ(Arena->BoxComponent->GetAttachParent(), Arena->SceneComponent);
    EXPECT_EQ(Arena->BillboardComponent->GetAttachParent(), Arena->SceneComponent);
    EXPECT_TRUE(Arena->bSpawnEnemies);
    EXPECT_TRUE(Arena->IsActorTickEnabled());
    EXPECT_TRUE(Arena->BoxComponent->OnComponentBeginOverlap.Contains(Arena, FName("OnOverlapBegin")));
    EXPECT_TRUE(Arena->BoxComponent->OnComponentEndOverlap.Contains(Arena, FName("OnOverlapEnd")));
    EXPECT_EQ(Arena->BoxComponent->OnComponentBeginOverlap.NumBindings(), 1);

    const FEnemyStruct& Three = Arena->EnemyType[0];
    EXPECT_EQ(Three.ArrayHandleStruct.THandle.Num(), 3);
    EXPECT_EQ(Three.ArrayHandleStruct.TimerDelegates.Num(), 3);
    EXPECT_FALSE(Three.ArrayHandleStruct.THandle[0].IsValid());
    EXPECT_FALSE(Three.ArrayHandleStruct.TimerDelegates[0].IsBound());
    EXPECT_FLOAT_EQ(Three.SpawnInfo.InRate, 4.75f);
    const FEnemyStruct& None = Arena->EnemyType[1];
    EXPECT_TRUE(None.ArrayHandleStruct.THandle.IsEmpty());
    EXPECT_FLOAT_EQ(None.SpawnInfo.InRate, 0.25f) << "no enemies: the initial delay alone";
}

TEST(Arena, NoFunctionIsScriptCallable)
{
    FArenaScene Scene;
    for (const char* Name : {"Spawn", "SpawnEnemies", "SpawnEnemiesWithRadius", "SpawnStart", "OnArenaStart",
                             "OnArenaReset", "GetAllEnemiesInArena", "CheckArenaEnemiesAlive", "OnArenaCleared",
                             "OnSpawnSucceed_Implementation", "OnOverlapBegin", "OnOverlapEnd"})
    {
        const UFunction* Function = Scene.Arena->FindFunction(FName(Name));
        ASSERT_NE(Function, nullptr) << Name;
        EXPECT_FALSE(Function->HasAnyFunctionFlags(EFunctionFlags::BlueprintCallable)) << Name;
    }
}

// One plain entry and the seconds at which its enemies should appear; an empty list means no
// spawn. The lists' storage lives only as long as the Cases array that is initialised with them.
struct FPlainCase
{
    const char* Name;
    int32 NumberOfEnemies;
    float TimeBetweenSpawns;
    float SpawnDelay;
    std::initializer_list<float> SpawnSeconds;
};

TEST(Arena, PlainEntriesSpawnOneAfterAnotherAtTheReference)
{
    // Enemy i is due at i * TimeBetweenSpawns + SpawnDelay + 0.1. With 1.0 and 0.5 that gives 0.6,
    // 1.6 and 2.6. With a delay of -0.1 the first comes to 0, a rate at which no timer is set,
    // while the others still fire at 1.0 and 2.0.
    const FPlainCase Cases[] = {
        {"three, a second apart, after half a second", 3, 1.0f, 0.5f, {0.6f, 1.6f, 2.6f}},
        {"no spacing: all at the minimum delay", 2, 0.0f, 0.0f, {0.1f, 0.1f}},
        {"a delay that cancels the minimum arms no first spawn", 3, 1.0f, -0.1f, {1.0f, 2.0f}},
        {"none", 0, 1.0f, 0.0f, {}},
    };
    for (const FPlainCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FArenaScene Scene;
        Scene.AddEntry(Case.NumberOfEnemies, Case.TimeBetweenSpawns, Case.SpawnDelay);
        Scene.BeginPlay();

        Scene.Arena->CallFunctionByName<void>(FName("SpawnStart"));
        Scene.World.TickSeconds(4.0f);

        EXPECT_EQ(SpawnFrames(Scene.Content()), FramesAt(Case.SpawnSeconds));
        EXPECT_EQ(Scene.CountEnemies(), static_cast<int32>(Case.SpawnSeconds.size()));
        for (const FArenaTestSpawn& Spawn : Scene.Content()->Spawns)
        {
            EXPECT_EQ(Spawn.Location, FArenaScene::ReferenceLocation);
            EXPECT_EQ(Spawn.Rotation, FArenaScene::ReferenceRotation);
            EXPECT_EQ(Spawn.Type, AArenaTestEnemy::StaticClass());
        }
        EXPECT_TRUE(Scene.Messages().IsEmpty());
    }
}

TEST(Arena, SpawnedEnemiesStandWhereTheArenaAsked)
{
    FArenaScene Scene;
    Scene.AddEntry(1, 1.0f, 0.0f);
    Scene.BeginPlay();
    Scene.Arena->CallFunctionByName<void>(FName("SpawnEnemies"), Scene.Arena->EnemyType[0]);

    // Stops one frame short of the 0.1 second minimum, at frame 5 of 6, so the next tick alone
    // must bring the enemy.
    Scene.World.Tick(FTestWorld::FramesFor(0.1f) - 1);
    EXPECT_EQ(Scene.CountEnemies(), 0);
    Scene.World.Tick();
    ASSERT_EQ(Scene.CountEnemies(), 1);
    const AActor* Enemy = Scene.World->GetActors().Last();
    EXPECT_TRUE(Enemy->GetActorLocation().Equals(FArenaScene::ReferenceLocation, 1.0e-3f));
    EXPECT_TRUE(Enemy->GetActorRotation().Equals(FArenaScene::ReferenceRotation, 1.0e-3f));
}

TEST(Arena, RadiusEntriesSpawnTogetherAlongARandomWalkWithinTheRadius)
{
    constexpr int32 NumberOfEnemies = 6;
    constexpr float SpawnRadius = 150.0f;
    constexpr unsigned Seed = 20261231u;

    FArenaScene Scene;
    Scene.AddEntry(NumberOfEnemies, 5.0f, 0.4f, SpawnRadius);
    Scene.BeginPlay();

    std::srand(Seed);
    Scene.Arena->CallFunctionByName<void>(FName("SpawnStart"));
    // Taken before any tick, so the draw count checked below covers SpawnStart alone and not the
    // timers that fire later. Anything else calling std::rand in between would break the match.
    const int NextDraw = std::rand();
    Scene.World.TickSeconds(1.0f);

    const TArray<FArenaTestSpawn>& Spawns = Scene.Content()->Spawns;
    ASSERT_EQ(Spawns.Num(), NumberOfEnemies);
    EXPECT_EQ(Scene.CountEnemies(), NumberOfEnemies);
    const FVector Reference = FArenaScene::ReferenceLocation;
    for (int32 Index = 0; Index < NumberOfEnemies; ++Index)
    {
        const FArenaTestSpawn& Spawn = Spawns[Index];
        EXPECT_EQ(Spawn.Frame, static_cast<uint64>(FTestWorld::FramesFor(0.5f))) << "time between spawns plays no part";
        EXPECT_EQ(Spawn.Location.Z, Reference.Z);
        EXPECT_LE(FMath::Abs(Spawn.Location.X - Reference.X), (Index + 1) * SpawnRadius);
        EXPECT_LE(FMath::Abs(Spawn.Location.Y - Reference.Y), (Index + 1) * SpawnRadius);
        EXPECT_EQ(Spawn.Rotation, FArenaScene::ReferenceRotation);
        const FVector Previous = Index == 0 ? Reference : Spawns[Index - 1].Location;
        EXPECT_LE(FMath::Abs(Spawn.Location.X - Previous.X), SpawnRadius) << "each step stays within the radius";
        EXPECT_LE(FMath::Abs(Spawn.Location.Y - Previous.Y), SpawnRadius);
    }

    // Two draws per enemy, the first moving X and the second Y.
    std::srand(Seed);
    // Maps the low 15 bits of a draw onto -SpawnRadius to +SpawnRadius: 0 gives -150 and 32767
    // gives about 300 - 150 = 150, as the factor is close to 2 / 32767. The results are compared
    // exactly, so regrouping the multiplications could change the last bit and fail the test.
    const float FirstX = static_cast<float>(std::rand() & 0x7FFF) * SpawnRadius * 6.1037019e-05f - SpawnRadius;
    const float FirstY = static_cast<float>(std::rand() & 0x7FFF) * SpawnRadius * 6.1037019e-05f - SpawnRadius;
    EXPECT_EQ(Spawns[0].Location.X, Reference.X + FirstX);
    EXPECT_EQ(Spawns[0].Location.Y, Reference.Y + FirstY);
    // The first two draws are used above, so this drops the other 10 of 12, and the next one must
    // equal NextDraw.
    for (int32 Draw = 2; Draw < 2 * NumberOfEnemies; ++Draw)
    {
        std::rand();
    }
    EXPECT_EQ(std::rand(), NextDraw) << "the walk takes exactly two draws per enemy";

    // The same seed walks the same way in another world.
    FArenaScene Again;
    Again.AddEntry(NumberOfEnemies, 5.0f, 0.4f, SpawnRadius);
    Again.BeginPlay();
    std::srand(Seed);
    Again.Arena->CallFunctionByName<void>(FName("SpawnStart"));
    Again.World.TickSeconds(1.0f);
    ASSERT_EQ(Again.Content()->Spawns.Num(), NumberOfEnemies);
    EXPECT_EQ(Again.Content()->Spawns.Last().Location, Spawns.Last().Location);
}

// All enemies of a radius entry share one delay, so 0.1 - 0.1 = 0 leaves the whole entry without
// timers, where a plain entry loses only its first enemy.
TEST(Arena, ARadiusEntryWithADelayThatCancelsTheMinimumSpawnsNothing)
{
    FArenaScene Scene;
    Scene.AddEntry(4, 1.0f, -0.1f, 200.0f);
    Scene.BeginPlay();
    Scene.Arena->CallFunctionByName<void>(FName("SpawnStart"));
    Scene.World.TickSeconds(2.0f);
    EXPECT_EQ(Scene.CountEnemies(), 0);
    EXPECT_FALSE(Scene.Arena->EnemyType[0].ArrayHandleStruct.THandle[0].IsValid());
}

struct FRoomCase
{
    float SpawnRadius;
    int32 NumberOfEnemies;
    /** The capacity as the failure message shows it; null when the entry passes. */
    const char* ShownCapacity;
};

// Capacity is 180 divided by a whole number of degrees, and an entry passes while its count does
// not exceed it. At radius 300 the angle is 7, so 180 / 7 = 25.714285 admits 25 enemies and
// rejects 26. At radius 68 the capacity is exactly 2 and two enemies still pass. One degree would
// allow only 180, so the 500 that pass at radius 2000 need an angle below that. A negative radius
// is tested for room as well: 180 / 14 = 12.857142.
TEST(Arena, TheRoomTestRejectsRadiiTooSmallForTheEnemies)
{
    // A capsule of radius 34 at scale 1.
    const FRoomCase Cases[] = {
        {300.0f, 25, nullptr},   {300.0f, 26, "25.714285"}, {68.0f, 2, nullptr},
        {68.0f, 3, "2.000000"},  {34.0f, 3, "2.000000"},    {20.0f, 2, nullptr},
        {2000.0f, 500, nullptr}, {-100.0f, 12, nullptr},    {-100.0f, 13, "12.857142"},
    };
    for (const FRoomCase& Case : Cases)
    {
        SCOPED_TRACE(*FString::Printf("radius %f, %d enemies", Case.SpawnRadius, Case.NumberOfEnemies));
        FArenaScene Scene;
        Scene.AddEntry(Case.NumberOfEnemies, 1.0f, 0.0f, Case.SpawnRadius);
        Scene.BeginPlay();
        Scene.Arena->CallFunctionByName<void>(FName("SpawnStart"));
        // Long enough for a radius entry, whose enemies all come at 0.1; with a second between
        // spawns, a plain entry would have shown only one by now.
        Scene.World.TickSeconds(0.2f);

        if (Case.ShownCapacity == nullptr)
        {
            EXPECT_EQ(Scene.CountEnemies(), Case.NumberOfEnemies);
            EXPECT_TRUE(Scene.Messages().IsEmpty());
            continue;
        }
        EXPECT_EQ(Scene.CountEnemies(), 0);
        const TArray<FOnScreenDebugMessage>& Messages = Scene.Engine->GetOnScreenDebugMessages();
        ASSERT_EQ(Messages.Num(), 2);
        EXPECT_EQ(Messages[0].ScreenMessage, FString::Printf("NUMBER OF ENEMIES ALLOWED: %s", Case.ShownCapacity));
        EXPECT_EQ(Messages[0].TimeToDisplay, 5.0f);
        EXPECT_EQ(Messages[1].ScreenMessage, TooSmallMessage);
        EXPECT_EQ(Messages[1].TimeToDisplay, 2.0f);
    }
}

TEST(Arena, TheRoomTestUsesTheScaledCapsuleOfTheEnemyClass)
{
    // Radius 34 scaled by the smaller of 3 and 2 is 68: SpawnRadius 300 gives 17 degrees, room for 180 / 17.
    FArenaScene Scene;
    FEnemyStruct& Wide = Scene.AddEntry(12, 1.0f, 0.0f, 300.0f);
    Wide.Enemy = AArenaTestWideEnemy::StaticClass();
    Scene.BeginPlay();
    Scene.Arena->CallFunctionByName<void>(FName("SpawnStart"));
    ASSERT_FALSE(Scene.Messages().IsEmpty());
    EXPECT_EQ(Scene.Messages()[0], FString("NUMBER OF ENEMIES ALLOWED: 10.588235"));
}

TEST(Arena, AFailedRoomTestStopsTheEntriesAfterItAndKeepsThoseBefore)
{
    FArenaScene Scene;
    Scene.AddEntry(2, 0.5f, 0.0f);
    // Asks for 26 places where radius 300 holds 25, so starting stops here: the two plain spawns
    // already armed for 0.1 and 0.6 go ahead, while the third entry, which would be due at 0.1, is
    // not armed.
    Scene.AddEntry(26, 1.0f, 0.0f, 300.0f);
    Scene.AddEntry(1, 1.0f, 0.0f);
    Scene.BeginPlay();
    Scene.Arena->CallFunctionByName<void>(FName("SpawnStart"));
    Scene.World.TickSeconds(3.0f);

    EXPECT_EQ(SpawnFrames(Scene.Content()), FramesAt({0.1f, 0.6f}));
    EXPECT_EQ(Scene.Messages().Num(), 2);
}

TEST(Arena, AnEntryWithoutAReferenceShowsAMessageEachStartAndTheNextEntryStillArms)
{
    FArenaScene Scene;
    // A missing reference skips just its own entry, plain or radius, unlike a failed room test,
    // which ends the whole start.
    Scene.AddEntry(2, 1.0f, 0.0f).SpawnInfo.SpawnLocationObjectRef = nullptr;
    Scene.AddEntry(3, 1.0f, 0.0f, 500.0f).SpawnInfo.SpawnLocationObjectRef = nullptr;
    Scene.AddEntry(1, 1.0f, 0.0f);
    Scene.BeginPlay();

    Scene.Arena->OnArenaStart();
    ASSERT_EQ(Scene.Messages().Num(), 2);
    EXPECT_EQ(Scene.Messages()[0], NoReferenceMessage);
    EXPECT_EQ(Scene.Messages()[1], NoReferenceMessage);
    Scene.World.TickSeconds(2.0f);
    EXPECT_EQ(Scene.CountEnemies(), 1);

    Scene.Arena->OnArenaStart();
    // The list keeps the first start's two messages, so the second start brings the total to 4.
    EXPECT_EQ(Scene.Messages().Num(), 4);
}

TEST(Arena, AnArenaWithoutEntriesArmsAndShowsNothing)
{
    FArenaScene Scene;
    Scene.BeginPlay();
    const int32 TimersBefore = Scene.World->GetTimerManager().GetNumTimers();
    Scene.Arena->OnArenaStart();
    EXPECT_EQ(Scene.World->GetTimerManager().GetNumTimers(), TimersBefore);
    EXPECT_TRUE(Scene.Messages().IsEmpty());
}

TEST(Arena, StartingAgainBeforeTheTimersFireSpawnsEachEnemyOnceOnTheSecondTiming)
{
    for (const float Radius : {0.0f, 400.0f})
    {
        SCOPED_TRACE(Radius == 0.0f ? "plain" : "radius");
        FArenaScene Scene;
        Scene.AddEntry(2, 1.0f, 0.0f, Radius);
        Scene.BeginPlay();

        Scene.Arena->OnArenaStart();
        Scene.World.Tick(3);
        Scene.Arena->OnArenaStart();
        Scene.World.TickSeconds(3.0f);

        // The second start happens at frame 3, so the 6 frame minimum gives 9, and 60 frames more
        // give 69 for the second plain enemy. Timers left from the first start would have added
        // spawns at 6 and 66.
        const TArray<uint64> Expected = Radius == 0.0f ? TArray<uint64>{9, 69} : TArray<uint64>{9, 9};
        EXPECT_EQ(SpawnFrames(Scene.Content()), Expected);
        EXPECT_EQ(Scene.CountEnemies(), 2);
    }
}

TEST(Arena, ResetCancelsThePendingSpawnsAndKeepsTheSlotsAndTheEnemies)
{
    FArenaScene Scene;
    Scene.AddEntry(3, 1.0f, 0.0f);
    Scene.AddEntry(2, 1.0f, 0.0f, 500.0f);
    Scene.BeginPlay();

    Scene.Arena->OnArenaStart();
    Scene.World.TickSeconds(0.5f);
    EXPECT_EQ(Scene.CountEnemies(), 3) << "the radius entry and the first plain enemy";
    Scene.Arena->OnArenaReset();
    Scene.World.TickSeconds(3.0f);

    EXPECT_EQ(Scene.CountEnemies(), 3);
    EXPECT_EQ(Scene.Arena->EnemyType[0].ArrayHandleStruct.THandle.Num(), 3);
    // The slots outlive the reset, so the next start can arm them without another BeginPlay: the 3
    // enemies already there plus a full 5 make 8.
    EXPECT_TRUE(Scene.Arena->EnemyType[0].ArrayHandleStruct.TimerDelegates[2].IsBound());

    Scene.Arena->OnArenaStart();
    Scene.World.TickSeconds(3.0f);
    EXPECT_EQ(Scene.CountEnemies(), 8) << "the arena can start again after a reset";
}

TEST(Arena, ADestroyedArenasTimersSpawnNothing)
{
    FArenaScene Scene;
    Scene.AddEntry(3, 0.5f, 0.0f);
    Scene.BeginPlay();
    Scene.Arena->OnArenaStart();
    Scene.World.TickSeconds(0.2f);
    ASSERT_EQ(Scene.CountEnemies(), 1);

    // The spawns due at 0.6 and 1.1 are still pending here, and the arena's destruction must
    // silence them.
    Scene.Arena->Destroy();
    Scene.World.TickSeconds(2.0f);
    EXPECT_EQ(Scene.CountEnemies(), 1);
}

TEST(Arena, ASpawnTheWorldRefusesRaisesNoEvent)
{
    FArenaScene Scene;
    // Clearing the class makes the spawn fail when the timer fires, for a plain and for a radius
    // entry. The event must follow only a real spawn.
    Scene.AddEntry(2, 0.5f, 0.0f).Enemy = nullptr;
    Scene.AddEntry(2, 0.5f, 0.0f, 300.0f).Enemy = nullptr;
    Scene.BeginPlay();
    Scene.Arena->OnArenaStart();
    Scene.World.TickSeconds(2.0f);
    EXPECT_TRUE(Scene.Content()->Spawns.IsEmpty());
    EXPECT_TRUE(Scene.Messages().IsEmpty()) << "an entry without a class has no capsule to make room for";
}

TEST(Arena, TheEnemiesInTheArenaAreTheNonPlayerCharactersInsideTheBox)
{
    FArenaScene Scene;
    Scene.Arena->BoxComponent->SetBoxExtent(FVector(500.0f, 500.0f, 200.0f));
    Scene.BeginPlay();
    UWorld* World = Scene.World.Get();
    AArenaTestEnemy* First =
        World->SpawnActor<AArenaTestEnemy>(AArenaTestEnemy::StaticClass(), FVector(10.0f, 0.0f, 0.0f));
    World->SpawnActor<AArenaTestHero>(AArenaTestHero::StaticClass(), FVector(0.0f, 20.0f, 0.0f));
    World->SpawnActor<AArenaTestEnemy>(AArenaTestEnemy::StaticClass(), FVector(900.0f, 0.0f, 0.0f));
    World->SpawnActor<AArenaTestHero>(AArenaTestHero::StaticClass(), FVector(-30.0f, 0.0f, 0.0f));
    World->SpawnActor<ACharacter>(ACharacter::StaticClass(), FVector(0.0f, -40.0f, 0.0f));
    AArenaTestEnemy* Second =
        World->SpawnActor<AArenaTestEnemy>(AArenaTestEnemy::StaticClass(), FVector(0.0f, 0.0f, 150.0f));

    // The box reaches 500 along X and Y and 200 along Z, so the enemy at X 900 falls outside and
    // the one at Z 150 inside. The two found are expected in the order they were spawned.
    const TArray<AActor*> Enemies = Scene.Arena->GetAllEnemiesInArena();
    ASSERT_EQ(Enemies.Num(), 2) << "players, plain characters and the enemy outside are left out";
    EXPECT_EQ(Enemies[0], First);
    EXPECT_EQ(Enemies[1], Second);

    First->bIsPlayer = true;
    EXPECT_EQ(Scene.Arena->CallFunctionByName<TArray<AActor*>>(FName("GetAllEnemiesInArena")).Num(), 1);
}

TEST(Arena, AContentOverrideOfTheEnemyQueryRunsWhenTheEventIsRaised)
{
    FArenaScene Scene(AArenaTestPickyArena::StaticClass());
    Scene.BeginPlay();
    Scene.World->SpawnActor<AArenaTestEnemy>(AArenaTestEnemy::StaticClass(), FVector(1.0f, 0.0f, 0.0f));
    Scene.World->SpawnActor<AArenaTestEnemy>(AArenaTestEnemy::StaticClass(), FVector(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(Scene.Arena->GetAllEnemiesInArena().Num(), 1);
}

// The tick calls the native implementation once per frame while bSpawnEnemies is false, and leaves
// the check alone while it is true. The content override runs only when the event itself is
// raised, so the two counters must stay apart.
TEST(Arena, WithSpawningOffTheTickRunsTheNativeCheckNotTheContentOne)
{
    FArenaScene Scene;
    AArenaTestArena* Arena = Scene.Content();
    Scene.BeginPlay();
    Scene.World.Tick(5);
    EXPECT_EQ(Arena->NativeChecks, 0);

    Arena->bSpawnEnemies = false;
    Scene.World.Tick(4);
    EXPECT_EQ(Arena->NativeChecks, 4);
    EXPECT_EQ(Arena->ContentChecks, 0);

    Arena->CheckArenaEnemiesAlive();
    EXPECT_EQ(Arena->ContentChecks, 1) << "raising the event runs the content override";
}

TEST(Arena, APlayerWalkingIntoTheBoxStartsAContentArena)
{
    FArenaScene Scene;
    AArenaTestArena* Arena = Scene.Content();
    Arena->bStartOnPlayerEnter = true;
    Arena->BoxComponent->SetBoxExtent(FVector(150.0f, 150.0f, 150.0f));
    Scene.AddEntry(2, 1.0f, 0.0f);
    Scene.BeginPlay();

    UWorld* World = Scene.World.Get();
    AArenaTestHero* Hero =
        World->SpawnActor<AArenaTestHero>(AArenaTestHero::StaticClass(), FVector(1000.0f, 0.0f, 0.0f));
    Scene.World.Tick(10);
    EXPECT_TRUE(Arena->OverlapBegins.IsEmpty());
    EXPECT_EQ(Scene.CountEnemies(), 0);

    Hero->SetActorLocation(FVector(0.0f, 0.0f, 0.0f));
    Scene.World.Tick();
    ASSERT_EQ(Arena->OverlapBegins.Num(), 1);
    EXPECT_EQ(Arena->OverlapBegins[0], Hero);
    // This start did not happen at frame zero, so the expected frames are counted from here: 6 and
    // 66 frames later.
    const uint64 StartFrame = World->GetFrameCount();

    Scene.World.TickSeconds(1.2f);
    ASSERT_EQ(Arena->Spawns.Num(), 2);
    EXPECT_EQ(Arena->Spawns[0].Frame, StartFrame + FTestWorld::FramesFor(0.1f));
    EXPECT_EQ(Arena->Spawns[1].Frame, StartFrame + FTestWorld::FramesFor(1.1f));

    Hero->SetActorLocation(FVector(1000.0f, 0.0f, 0.0f));
    Scene.World.Tick();
    ASSERT_EQ(Arena->OverlapEnds.Num(), 1);
    EXPECT_EQ(Arena->OverlapEnds[0], Hero);
}
} // namespace
