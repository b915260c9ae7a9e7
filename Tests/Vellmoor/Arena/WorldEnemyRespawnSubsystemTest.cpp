/*
 * Checks the world subsystem that records non-player characters and later spawns them anew. One
 * call appends records, the checkpoint call replaces them, and the respawn call destroys the
 * living enemies and spawns one character per record without changing the list. Tests drive these
 * calls by name and read the private list through reflection. PlacementsOf turns both records and
 * live actors into FPlacement values, so what was recorded and what was spawned can be compared
 * directly and in order.
 */
#include "RespawnTestCharacters.h"
#include "TestWorld.h"

#include "Arena/WorldEnemyRespawnSubsystem.h"
#include "CoreUObject/Property.h"
#include "CoreUObject/ScriptStruct.h"
#include "CoreUObject/WeakObjectPtr.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/GameFramework/Pawn.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace
{
// These must match the reflected function names exactly, as the calls are looked up by name. The
// last test checks that the class has all three and that script may call them.
const FName Initial("InitialGetEnemyPopulation");
const FName Checkpoint("CheckpointUpdateEnemiesToRespawn");
const FName Respawn("RespawnWorldEnemies");

/** A class and a place: what a record holds, and what a live character shows. */
struct FPlacement
{
    UClass* Class = nullptr;
    FVector Location;
    FRotator Rotation;

    // The class must be identical, while location and rotation may differ by up to 0.001 per
    // component: a yaw of 90.0005 still matches 90, a yaw of 90.01 does not.
    bool operator==(const FPlacement& Other) const
    {
        return Class == Other.Class && Location.Equals(Other.Location, 1.0e-3f) &&
               Rotation.Equals(Other.Rotation, 1.0e-3f);
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in FPlacement's namespace.
// Without it a failed comparison would print raw bytes. A record may have no class, hence the null
// branch.
void PrintTo(const FPlacement& Placement, std::ostream* Stream)
{
    *Stream << (Placement.Class ? Placement.Class->GetName().ToStdString() : std::string("null")) << " at ("
            << Placement.Location.X << ", " << Placement.Location.Y << ", " << Placement.Location.Z << ") rotated ("
            << Placement.Rotation.Pitch << ", " << Placement.Rotation.Yaw << ", " << Placement.Rotation.Roll << ")";
}

// Keeps the order of the records, so comparing two results also compares their order.
std::vector<FPlacement> PlacementsOf(const TArray<FWorldEnemyInfo>& Records)
{
    std::vector<FPlacement> Result;
    for (const FWorldEnemyInfo& Record : Records)
    {
        Result.push_back({Record.EnemyClass.Get(), Record.Location, Record.Rotation});
    }
    return Result;
}

// Serves arrays of different actor pointer types. The pointers are dereferenced unchecked, so the
// array may hold only existing actors.
template <typename ActorType>
std::vector<FPlacement> PlacementsOf(const TArray<ActorType*>& Actors)
{
    std::vector<FPlacement> Result;
    for (const ActorType* Actor : Actors)
    {
        Result.push_back({Actor->GetClass(), Actor->GetActorLocation(), Actor->GetActorRotation()});
    }
    return Result;
}

/** A world of the test's own with its respawn subsystem; the subsystem is driven by name, as content does. */
class WorldEnemyRespawnTest : public ::testing::Test
{
protected:
    void Call(FName Function) { Subsystem->CallFunctionByName<void>(Function); }

    /** The subsystem's private record list, read through the reflection. */
    TArray<FWorldEnemyInfo>& Records() const
    {
        // The list is private, so it is reached by property name. The returned reference is the
        // subsystem's own array and not a copy: later calls show through it, and a test that needs
        // the old state must copy the placements first. The template argument has to be the
        // property's real type, because the memory is simply read as that type.
        const FProperty* Property =
            UWorldEnemyRespawnSubsystem::StaticClass()->FindPropertyByName(FName("EnemiesToRespawn"));
        return *Property->ContainerPtrToValuePtr<TArray<FWorldEnemyInfo>>(Subsystem);
    }

    /** The world's live non-player characters, in spawn order. */
    TArray<ARPGCharacterBase*> Enemies() const
    {
        TArray<ARPGCharacterBase*> Result;
        for (AActor* Actor : World->GetActors())
        {
            ARPGCharacterBase* Character = Cast<ARPGCharacterBase>(Actor);
            // The cast gives null for other kinds of actor, and IsValid rejects both null and
            // characters that are destroyed but not yet collected.
            if (IsValid(Character) && !Character->bIsPlayer)
            {
                Result.Add(Character);
            }
        }
        return Result;
    }

    FTestWorld World;
    // Initialised from World, so it must stay declared after it.
    UWorldEnemyRespawnSubsystem* Subsystem = World->GetSubsystem<UWorldEnemyRespawnSubsystem>();
};

TEST_F(WorldEnemyRespawnTest, TheWorldMakesTheSubsystemWithAnEmptyList)
{
    // Nothing was called to create the subsystem: it comes into being with the world.
    ASSERT_NE(Subsystem, nullptr);
    EXPECT_EQ(Subsystem->GetWorld(), World.Get());
    EXPECT_TRUE(Records().IsEmpty());
}

struct FRecordingCase
{
    const char* Name;
    std::vector<FName> Calls;
    // How many times the full set of enemies appears in the list once the calls have run.
    int32 RecordsPerEnemy;
};

// The start call appends and the checkpoint call clears first. With Grunt and Brute, two start
// calls give Grunt, Brute, Grunt, Brute, while a checkpoint after a start leaves Grunt, Brute. A
// start after a checkpoint again gives four records.
TEST(WorldEnemyRespawn, RecordingAtTheStartAppendsAndAtACheckpointReplacesThenRespawnSpawnsOnePerRecord)
{
    // clang-format off
    const FRecordingCase Cases[] = {
        {"start",                  {Initial},                 1},
        {"start twice",            {Initial, Initial},        2},
        {"start, then checkpoint", {Initial, Checkpoint},     1},
        {"checkpoint twice",       {Checkpoint, Checkpoint},  1},
        {"checkpoint, then start", {Checkpoint, Initial},     2},
    };
    // clang-format on
    for (const FRecordingCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Records and actors last as long as their world, so each case gets a new one.
        FTestWorld World;
        UWorldEnemyRespawnSubsystem* Subsystem = World->GetSubsystem<UWorldEnemyRespawnSubsystem>();
        ARespawnTestGrunt* Grunt =
            World.Spawn<ARespawnTestGrunt>(FVector(100.0f, 0.0f, 50.0f), FRotator(0.0f, 90.0f, 0.0f));
        // The player is spawned between the two enemies, so the filter has to drop it from the
        // middle without disturbing the order.
        ARespawnTestHero* Hero = World.Spawn<ARespawnTestHero>(FVector(5.0f, 5.0f, 5.0f));
        ARespawnTestBrute* Brute =
            World.Spawn<ARespawnTestBrute>(FVector(-300.0f, 250.0f, 0.0f), FRotator(0.0f, -45.0f, 0.0f));
        // Copied now because the respawn call destroys these actors, after which their places
        // could no longer be read from them.
        const std::vector<FPlacement> Originals = PlacementsOf(TArray<ARPGCharacterBase*>{Grunt, Brute});

        for (const FName& Function : Case.Calls)
        {
            Subsystem->CallFunctionByName<void>(Function);
        }
        const FProperty* Property = Subsystem->GetClass()->FindPropertyByName(FName("EnemiesToRespawn"));
        const TArray<FWorldEnemyInfo>& Records = *Property->ContainerPtrToValuePtr<TArray<FWorldEnemyInfo>>(Subsystem);
        std::vector<FPlacement> Expected;
        for (int32 Pass = 0; Pass < Case.RecordsPerEnemy; ++Pass)
        {
            // Repeats the whole set per pass, since a second start call appends complete sets and
            // does not double single entries.
            Expected.insert(Expected.end(), Originals.begin(), Originals.end());
        }
        EXPECT_EQ(PlacementsOf(Records), Expected) << "each enemy's own class, location and rotation; no player";

        // Weak pointers can still be asked about their target after it has been destroyed.
        const TWeakObjectPtr<ARespawnTestGrunt> OldGrunt(Grunt);
        const TWeakObjectPtr<ARespawnTestBrute> OldBrute(Brute);
        Subsystem->CallFunctionByName<void>(Respawn);
        EXPECT_FALSE(OldGrunt.IsValid());
        EXPECT_FALSE(OldBrute.IsValid());
        EXPECT_TRUE(IsValid(Hero)) << "players are not destroyed";

        TArray<AActor*> Characters;
        UGameplayStatics::GetAllActorsOfClass(World.Get(), ARPGCharacterBase::StaticClass(), Characters);
        TArray<AActor*> Spawned = Characters.FilterByPredicate([Hero](AActor* Actor) { return Actor != Hero; });
        // In the cases with doubled records two characters are expected at the same place, so an
        // occupied spot must not stop a spawn.
        EXPECT_EQ(PlacementsOf(Spawned), Expected) << "one character per record, in record order";
        EXPECT_EQ(PlacementsOf(Records), Expected) << "respawning leaves the records alone";
        for (AActor* Actor : Spawned)
        {
            EXPECT_TRUE(Actor->HasActorBegunPlay());
        }
    }
}

TEST_F(WorldEnemyRespawnTest, ACheckpointForgetsEnemiesDestroyedSinceAndRecordsThoseSpawnedSince)
{
    ARespawnTestGrunt* Fallen = World.Spawn<ARespawnTestGrunt>(FVector(10.0f, 0.0f, 0.0f));
    ARespawnTestGrunt* Survivor = World.Spawn<ARespawnTestGrunt>(FVector(20.0f, 0.0f, 0.0f));
    Call(Initial);
    ASSERT_EQ(Records().Num(), 2);

    // Its record from the start call still exists here; the checkpoint has to drop it because it
    // gathers only characters that live at that moment.
    Fallen->Destroy();
    // Stands in for an arena's wave: any non-player character counts.
    ARespawnTestBrute* Newcomer =
        World.Spawn<ARespawnTestBrute>(FVector(30.0f, 40.0f, 0.0f), FRotator(0.0f, 180.0f, 0.0f));
    World.Tick(2);
    Call(Checkpoint);

    EXPECT_EQ(PlacementsOf(Records()), PlacementsOf(TArray<ARPGCharacterBase*>{Survivor, Newcomer}));
}

// Two respawns in a row must end in the same state: two enemies as recorded, with none left over
// from before.
TEST_F(WorldEnemyRespawnTest, RespawnDestroysEveryEnemyWhateverItsHealthAndRepeatsTheSameSet)
{
    ARespawnTestGrunt* Dead = World.Spawn<ARespawnTestGrunt>(FVector(100.0f, 0.0f, 0.0f));
    ARespawnTestBrute* Healthy =
        World.Spawn<ARespawnTestBrute>(FVector(0.0f, 100.0f, 0.0f), FRotator(0.0f, 30.0f, 0.0f));
    ARespawnTestHero* DeadHero = World.Spawn<ARespawnTestHero>(FVector(0.0f, 0.0f, 100.0f));
    // One enemy is dead and one is healthy, so a respawn that looked at health would leave one of
    // the old ones standing.
    SetRespawnTestHealth(Dead, 0.0f);
    SetRespawnTestHealth(Healthy, 100.0f);
    SetRespawnTestHealth(DeadHero, 0.0f);
    Call(Initial);
    // Kept as a copy, as the later comparisons check that the list itself has not changed.
    const std::vector<FPlacement> Recorded = PlacementsOf(Records());
    ASSERT_EQ(Recorded.size(), 2u);

    const TWeakObjectPtr<ARespawnTestGrunt> OldDead(Dead);
    const TWeakObjectPtr<ARespawnTestBrute> OldHealthy(Healthy);
    Call(Respawn);
    EXPECT_FALSE(OldDead.IsValid());
    EXPECT_FALSE(OldHealthy.IsValid());
    EXPECT_TRUE(IsValid(DeadHero)) << "a player is kept even at 0 health";
    const TArray<ARPGCharacterBase*> FirstSet = Enemies();
    EXPECT_EQ(PlacementsOf(FirstSet), Recorded);
    for (const ARPGCharacterBase* Enemy : FirstSet)
    {
        // The old enemies had 0 and 100 health, so a value of 1 shows that neither was carried
        // over to its replacement.
        EXPECT_EQ(Enemy->GetHealth(), 1.0f) << "a respawned enemy is a new character with fresh attributes";
    }

    World.Tick(1);
    // Collecting garbage between the calls shows that the records do not depend on the destroyed
    // enemies they were taken from.
    CollectGarbage();
    Call(Respawn);
    // These are raw pointers to actors that have just been destroyed. They may be asked only while
    // their memory remains, so no collection may be put between the call and this loop.
    for (const ARPGCharacterBase* Enemy : FirstSet)
    {
        EXPECT_FALSE(IsValid(Enemy)) << "the second call destroys what the first spawned";
    }
    EXPECT_EQ(PlacementsOf(Enemies()), Recorded) << "and spawns the same set again";
    EXPECT_EQ(PlacementsOf(Records()), Recorded) << "the list never changes";
    // The hero and two enemies. A larger number would mean that old enemies had stayed in the
    // world.
    EXPECT_EQ(World->GetActors().Num(), 3);
}

TEST_F(WorldEnemyRespawnTest, ACharacterWithoutARootComponentIsRecordedAtTheOrigin)
{
    ARespawnTestGrunt* Rootless =
        World.Spawn<ARespawnTestGrunt>(FVector(300.0f, 0.0f, 0.0f), FRotator(0.0f, 60.0f, 0.0f));
    // An actor's transform comes from its root component. Without one, the place given at the
    // spawn is lost and the record falls back to zero for both location and rotation.
    ASSERT_TRUE(Rootless->SetRootComponent(nullptr));
    Call(Checkpoint);

    ASSERT_EQ(Records().Num(), 1);
    EXPECT_EQ(Records()[0].EnemyClass.Get(), ARespawnTestGrunt::StaticClass());
    EXPECT_EQ(Records()[0].Location, FVector::ZeroVector);
    EXPECT_EQ(Records()[0].Rotation, FRotator::ZeroRotator);

    Call(Respawn);
    // The rootless enemy is destroyed like the others, and its single replacement stands at the
    // recorded origin.
    ASSERT_EQ(Enemies().Num(), 1);
    EXPECT_EQ(Enemies()[0]->GetActorLocation(), FVector::ZeroVector);
}

struct FRecordClassCase
{
    const char* Name;
    // The class written into the record, which may be null or too general to spawn.
    UClass* Class;
    /** The class whose actors the spawn makes, or null when nothing is spawned. */
    UClass* SpawnedClass;
};

// Records are written straight into the list, since the recording calls take only characters and
// could not produce the first three cases. The engine's own ACharacter is enough for a spawn,
// though it is more general than the class the recording looks for; APawn is not.
TEST(WorldEnemyRespawn, ARecordSpawnsOnlyWhenItsClassIsACharacterClass)
{
    // clang-format off
    const FRecordClassCase Cases[] = {
        {"no class",              nullptr,                    nullptr},
        {"an actor class",        AActor::StaticClass(),      nullptr},
        {"a pawn class",          APawn::StaticClass(),       nullptr},
        {"the engine character",  ACharacter::StaticClass(),  ACharacter::StaticClass()},
        {"a content enemy",       ARespawnTestBrute::StaticClass(),  ARespawnTestBrute::StaticClass()},
    };
    // clang-format on
    for (const FRecordClassCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FTestWorld World;
        UWorldEnemyRespawnSubsystem* Subsystem = World->GetSubsystem<UWorldEnemyRespawnSubsystem>();
        const FProperty* Property = Subsystem->GetClass()->FindPropertyByName(FName("EnemiesToRespawn"));
        TArray<FWorldEnemyInfo>& Records = *Property->ContainerPtrToValuePtr<TArray<FWorldEnemyInfo>>(Subsystem);
        FWorldEnemyInfo Record;
        Record.EnemyClass = Case.Class;
        Record.Location = FVector(1.0f, 2.0f, 3.0f);
        Records.Add(Record);

        Subsystem->CallFunctionByName<void>(Respawn);

        const TArray<AActor*>& Actors = World->GetActors();
        // The world had no actors before the call, so the total is the number spawned.
        ASSERT_EQ(Actors.Num(), Case.SpawnedClass ? 1 : 0) << "a failed spawn is passed over";
        if (Case.SpawnedClass)
        {
            EXPECT_EQ(Actors[0]->GetClass(), Case.SpawnedClass);
            EXPECT_EQ(Actors[0]->GetActorLocation(), Record.Location);
        }
        // A record stays in the list whether or not its spawn succeeded.
        EXPECT_EQ(Records.Num(), 1);
    }
}

TEST_F(WorldEnemyRespawnTest, AWorldWithoutEnemiesRecordsAndDestroysNothing)
{
    ARespawnTestHero* Hero = World.Spawn<ARespawnTestHero>();
    AActor* Prop = World.Spawn<AActor>();
    // Both recording calls run, so appending and replacing are each tried on a world with only a
    // player and a prop.
    Call(Initial);
    Call(Checkpoint);
    EXPECT_TRUE(Records().IsEmpty());

    Call(Respawn);
    EXPECT_TRUE(IsValid(Hero));
    EXPECT_TRUE(IsValid(Prop));
    EXPECT_EQ(World->GetActors().Num(), 2);
}

TEST_F(WorldEnemyRespawnTest, TearingTheWorldDownEmptiesTheList)
{
    World.Spawn<ARespawnTestGrunt>();
    World.Spawn<ARespawnTestBrute>();
    Call(Initial);
    ASSERT_EQ(Records().Num(), 2);

    World->DestroyWorld();
    // Subsystem is a raw pointer that the world has let go of by now. It can be read because no
    // garbage collection has run since the teardown, so none may be added in between.
    EXPECT_TRUE(Records().IsEmpty());
    EXPECT_EQ(World->GetSubsystem<UWorldEnemyRespawnSubsystem>(), nullptr);
}

TEST(WorldEnemyRespawn, TheRecordAndTheSubsystemReflectAsDeclared)
{
    FTestWorld World;
    UScriptStruct* Struct = FWorldEnemyInfo::StaticStruct();
    EXPECT_EQ(Struct->GetPathName(), "/Script/Vellmoor.WorldEnemyInfo");
    for (const char* Name : {"EnemyClass", "Location", "Rotation"})
    {
        const FProperty* Property = Struct->FindPropertyByName(FName(Name));
        ASSERT_NE(Property, nullptr) << Name;
        // Neither editable nor visible to script, so content can reach the records only through
        // the subsystem's functions.
        EXPECT_FALSE(Property->HasAnyPropertyFlags(EPropertyFlags::Edit | EPropertyFlags::BlueprintVisible)) << Name;
    }
    const FWorldEnemyInfo Default;
    EXPECT_EQ(Default.EnemyClass.Get(), nullptr);
    EXPECT_EQ(Default.Location, FVector::ZeroVector);
    EXPECT_EQ(Default.Rotation, FRotator::ZeroRotator);

    UClass* Class = UWorldEnemyRespawnSubsystem::StaticClass();
    EXPECT_EQ(Class->GetPathName(), "/Script/Vellmoor.WorldEnemyRespawnSubsystem");
    EXPECT_TRUE(Class->IsChildOf(UWorldSubsystem::StaticClass()));
    for (const char* Name : {"ActorArrayTemp", "EnemiesToRespawn"})
    {
        const FProperty* Property = Class->FindPropertyByName(FName(Name));
        ASSERT_NE(Property, nullptr) << Name;
        EXPECT_TRUE(Property->HasAnyPropertyFlags(EPropertyFlags::Private)) << Name;
        EXPECT_FALSE(Property->HasAnyPropertyFlags(EPropertyFlags::Edit | EPropertyFlags::BlueprintVisible)) << Name;
    }
    for (FName Name : {Initial, Checkpoint, Respawn})
    {
        const UFunction* Function = Class->FindFunctionByName(Name);
        ASSERT_NE(Function, nullptr) << Name.ToString().ToStdString();
        EXPECT_TRUE(Function->HasAnyFunctionFlags(EFunctionFlags::BlueprintCallable));
    }
}
} // namespace
