/*
 * Runs the arena cheat commands through a player controller's console and checks which arenas are
 * cleared, in what order, and when the commands are unavailable. A scene holds two arenas that do
 * not overlap; the manager gathers them at begin play, and the cheat manager works from the
 * manager's list or its current arena. The test arena notes how many enemies are alive when its
 * cleared event fires, which exposes the order of event and destruction. Arenas must be set up
 * before begin play and started after it. The last test pins the button enumeration's names and
 * values.
 */
#include "Arena/ArenaCheatManager.h"
#include "Arena/ArenaManager.h"
#include "Arena/ButtonType.h"
#include "ArenaTestContent.h"
#include "CoreUObject/Enum.h"
#include "CoreUObject/Registration.h"
#include "Engine/Application/Engine.h"
#include "Engine/Components/BoxComponent.h"
#include "Engine/World/World.h"
#include "RPGPlayerControllerBase.h"

#include <gtest/gtest.h>

namespace
{
/**
 * A content arena that records each OnArenaCleared with the number of its enemies still alive at that moment, and
 * whose GetAllEnemiesInArena override adds Extra (a player character, say) to what the native body finds.
 */
class AClearTestArena : public AArena
{
    DECLARE_CLASS(AClearTestArena, AArena)

public:
    using AArena::AArena;

    TArray<int32> EnemiesAliveAtClear;
    AActor* Extra = nullptr;

    // Scans the world's actors itself instead of asking GetAllEnemiesInArena, so neither Extra nor
    // a mistake in that function can affect the count. IsValid leaves out enemies already
    // destroyed but not yet collected, and the class test leaves out the hero.
    int32 CountEnemiesInside() const
    {
        int32 Count = 0;
        for (AActor* Actor : GetWorld()->GetActors())
        {
            Count += IsValid(Actor) && Actor->IsA(AArenaTestEnemy::StaticClass()) &&
                             BoxComponent->IsLocationInside(Actor->GetActorLocation())
                         ? 1
                         : 0;
        }
        return Count;
    }

    void HandleCleared() { EnemiesAliveAtClear.Add(CountEnemiesInside()); }

    TArray<AActor*> ReportEnemies()
    {
        // Calls the native body directly: GetAllEnemiesInArena is overridden by this very method
        // and would lead back here.
        TArray<AActor*> Enemies = GetAllEnemiesInArena_Implementation();
        if (Extra)
        {
            // Placed first, so that the real enemies come after it and are destroyed only if
            // clearing passes over the player and carries on.
            Enemies.Insert(Extra, 0);
        }
        return Enemies;
    }

    static void BindReflection(TClassBinder<AClearTestArena>& B)
    {
        B.Override(&AArena::OnArenaCleared, &ThisClass::HandleCleared);
        B.Override(&AArena::GetAllEnemiesInArena, &ThisClass::ReportEnemies);
    }
};
IMPLEMENT_CONTENT_CLASS(AClearTestArena, "/Game/Tests")

/** Content's player controller: names the arena cheat manager as its cheat class. */
class AArenaCheatTestController : public ARPGPlayerControllerBase
{
    DECLARE_CLASS(AArenaCheatTestController, ARPGPlayerControllerBase)

public:
    explicit AArenaCheatTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
        CheatClass = UArenaCheatManager::StaticClass();
    }
};
IMPLEMENT_CONTENT_CLASS(AArenaCheatTestController, "/Game/Tests")

/**
 * Two arenas far apart (West at the origin, East 5 m away), each with one entry of three enemies a second apart
 * (the first 0.1 s after the start), an arena manager unless told otherwise, and a player controller with the arena
 * cheat class, made while the engine allows cheats (or not). Begin play, start the arenas, then tick.
 */
struct FArenaCheatScene
{
    explicit FArenaCheatScene(bool bWithManager = true, bool bAllowCheats = true)
    {
        // Must come before the controller is spawned below, because whether cheats are allowed
        // decides if it gets a cheat manager.
        Engine->bAllowCheats = bAllowCheats;
        West = MakeArena(FVector::ZeroVector);
        East = MakeArena(FVector(5000.0f, 0.0f, 0.0f));
        Manager = bWithManager ? World.Spawn<AArenaManager>() : nullptr;
        Controller = World.Spawn<AArenaCheatTestController>();
    }

    // Members are destroyed in reverse order of declaration, so the engine declared here outlives
    // the world below it.
    FTestEngine Engine;
    // Begin play is held back so that tests can still add editor entries to the manager and
    // content to the arenas.
    FTestWorld World{false};
    AClearTestArena* West = nullptr;
    AClearTestArena* East = nullptr;
    AArenaManager* Manager = nullptr;
    AArenaCheatTestController* Controller = nullptr;

    AClearTestArena* MakeArena(const FVector& Location)
    {
        // The marker sits 100 units from the centre of a box reaching 500 units each way, so
        // enemies appear inside it. The boxes cover x from -500 to 500 and from 4500 to 5500, so
        // no enemy counts for both arenas.
        AArenaTestMarker* Reference = World.Spawn<AArenaTestMarker>(Location + FVector(100.0f, 0.0f, 0.0f));
        AClearTestArena* Arena = World.Spawn<AClearTestArena>(Location);
        Arena->BoxComponent->SetBoxExtent(FVector(500.0f, 500.0f, 500.0f));
        // The reference points into the EnemyType array, so nothing may be added to that array
        // while the entry is being filled in.
        FEnemyStruct& Entry = Arena->EnemyType.Emplace_GetRef();
        Entry.Enemy = AArenaTestEnemy::StaticClass();
        Entry.SpawnInfo.SpawnLocationObjectRef = Reference;
        Entry.SpawnInfo.NumberOfEnemies = 3;
        Entry.SpawnInfo.TimeBetweenSpawns = 1.0f;
        return Arena;
    }

    /** Begins play, starts both arenas and plays until each has spawned its first enemy. */
    void StartAndSpawnFirstEnemies()
    {
        World.BeginPlay();
        West->OnArenaStart();
        East->OnArenaStart();
        // Enemies are due at 0.1, 1.1 and 2.1 s. Stopping at 0.5 s leaves one alive and two
        // pending in each arena, so a clear has both enemies and timers to deal with.
        World.TickSeconds(0.5f);
    }
};

TEST(ArenaManager, BeginPlayAppendsEveryArenaOfTheWorldBehindTheEditorEntries)
{
    FArenaCheatScene Scene;
    Scene.Manager->Arenas.Add(Scene.East);
    EXPECT_TRUE(Scene.Manager->PrimaryActorTick.bCanEverTick);
    EXPECT_EQ(Scene.Manager->CurrentArena, nullptr);

    Scene.World.BeginPlay();
    AArena* Late = Scene.World.Spawn<AClearTestArena>(FVector(0.0f, 9000.0f, 0.0f));
    Scene.World.Tick(1);

    // East is the editor entry; West and East follow in the order they were spawned. Late was
    // spawned after the manager had gathered its arenas.
    const TArray<AArena*> Expected = {Scene.East, Scene.West, Scene.East};
    EXPECT_EQ(Scene.Manager->Arenas, Expected) << "an editor entry stays and is listed again; a later arena is not";
    EXPECT_FALSE(Scene.Manager->Arenas.Contains(Late));
    EXPECT_EQ(Scene.Manager->CurrentArena, nullptr) << "native code never picks a current arena";
}

TEST(ArenaCheatManager, ClearAllArenasCancelsSpawnsRaisesClearedThenDestroysTheEnemiesInside)
{
    FArenaCheatScene Scene;
    AArenaTestHero* Hero = Scene.World.Spawn<AArenaTestHero>(FVector(-100.0f, 0.0f, 0.0f));
    Scene.West->Extra = Hero;
    // Begin play appends both arenas behind this entry, giving West, West, East, so one command
    // clears West twice.
    Scene.Manager->Arenas.Add(Scene.West);
    Scene.StartAndSpawnFirstEnemies();
    ASSERT_NE(Scene.Controller->CheatManager, nullptr);
    EXPECT_TRUE(Scene.Controller->CheatManager->IsA(UArenaCheatManager::StaticClass()));
    EXPECT_EQ(Scene.Controller->CheatManager->GetOuter(), Scene.Controller);
    ASSERT_EQ(Scene.West->CountEnemiesInside(), 1);
    ASSERT_EQ(Scene.East->CountEnemiesInside(), 1);

    EXPECT_TRUE(Scene.Controller->ConsoleCommand("ClearAllArenas"));

    // The first clear raises its event while the one enemy is alive and then destroys it; the
    // second finds none.
    const TArray<int32> WestClears = {1, 0};
    EXPECT_EQ(Scene.West->EnemiesAliveAtClear, WestClears) << "listed twice, cleared twice; the event comes first";
    EXPECT_EQ(Scene.East->EnemiesAliveAtClear, TArray<int32>{1});
    EXPECT_EQ(Scene.West->CountEnemiesInside(), 0);
    EXPECT_EQ(Scene.East->CountEnemiesInside(), 0);
    EXPECT_TRUE(IsValid(Hero)) << "a player character is never destroyed, even when content reports it";

    // Plays on to 4.5 s, well past the remaining spawns at 1.1 and 2.1 s.
    Scene.World.TickSeconds(4.0f);
    EXPECT_EQ(Scene.West->CountEnemiesInside(), 0) << "the pending spawns were cancelled";
    EXPECT_EQ(Scene.East->CountEnemiesInside(), 0);
    EXPECT_TRUE(Scene.West->bSpawnEnemies);
    EXPECT_EQ(Scene.West->EnemyType[0].ArrayHandleStruct.THandle.Num(), 3) << "the entries are left as they were";
}

TEST(ArenaCheatManager, ClearArenaClearsOnlyTheCurrentArena)
{
    FArenaCheatScene Scene;
    Scene.StartAndSpawnFirstEnemies();

    EXPECT_TRUE(Scene.Controller->ConsoleCommand("ClearArena")) << "no current arena: the command runs, clears nothing";
    EXPECT_TRUE(Scene.West->EnemiesAliveAtClear.IsEmpty());
    EXPECT_TRUE(Scene.East->EnemiesAliveAtClear.IsEmpty());

    Scene.Manager->CurrentArena = Scene.East;
    // The spaces around the command show that it is trimmed before lookup.
    EXPECT_TRUE(Scene.Controller->ConsoleCommand("  ClearArena  "));
    EXPECT_EQ(Scene.East->EnemiesAliveAtClear, TArray<int32>{1});
    EXPECT_TRUE(Scene.West->EnemiesAliveAtClear.IsEmpty());
    EXPECT_EQ(Scene.East->CountEnemiesInside(), 0);

    Scene.World.TickSeconds(4.0f);
    EXPECT_EQ(Scene.East->CountEnemiesInside(), 0);
    // West was never cleared, so its spawns at 1.1 and 2.1 s joined the first: three in all.
    EXPECT_EQ(Scene.West->CountEnemiesInside(), 3) << "the other arena keeps its timers and its enemies";

    // A cleared arena can be started again.
    Scene.East->OnArenaStart();
    // Half a second covers the first spawn of the new run, 0.1 s after the restart, but not its
    // second, so exactly one enemy is expected.
    Scene.World.TickSeconds(0.5f);
    EXPECT_EQ(Scene.East->CountEnemiesInside(), 1);
}

TEST(ArenaCheatManager, WithoutAManagerOrWithoutCheatsNothingIsCleared)
{
    struct FCase
    {
        const char* Name;
        bool bWithManager;
        bool bAllowCheats;
        // Whether ConsoleCommand returns true. That tells whether the command was found and run,
        // not whether it cleared anything: without an arena manager it runs and has no effect.
        bool bCommandRuns;
    };
    for (const FCase& Case :
         {FCase{"no arena manager", false, true, true}, FCase{"cheats not allowed", true, false, false}})
    {
        FArenaCheatScene Scene(Case.bWithManager, Case.bAllowCheats);
        Scene.StartAndSpawnFirstEnemies();
        if (Scene.Manager)
        {
            // Gives ClearArena a target, so that in the case without cheats the untouched arena is
            // not explained by a missing current arena.
            Scene.Manager->CurrentArena = Scene.West;
        }
        EXPECT_EQ(Scene.Controller->CheatManager != nullptr, Case.bAllowCheats) << Case.Name;

        EXPECT_EQ(Scene.Controller->ConsoleCommand("ClearAllArenas"), Case.bCommandRuns) << Case.Name;
        EXPECT_EQ(Scene.Controller->ConsoleCommand("ClearArena"), Case.bCommandRuns) << Case.Name;

        Scene.World.TickSeconds(4.0f);
        EXPECT_TRUE(Scene.West->EnemiesAliveAtClear.IsEmpty()) << Case.Name;
        EXPECT_EQ(Scene.West->CountEnemiesInside(), 3) << Case.Name;
        EXPECT_EQ(Scene.East->CountEnemiesInside(), 3) << Case.Name;
    }
}

TEST(ArenaCheatManager, ExistsOnlyWithinTheGamesPlayerController)
{
    FArenaCheatScene Scene;
    EXPECT_EQ(UArenaCheatManager::StaticClass()->GetClassWithin(), ARPGPlayerControllerBase::StaticClass());
    EXPECT_NE(Scene.Controller->CheatManager, nullptr);

    APlayerController* EngineController = Scene.World.Spawn<APlayerController>();
    EngineController->CheatClass = UArenaCheatManager::StaticClass();
    // Cheats are allowed and creation is forced, so what prevents the cheat manager is the
    // controller's class: a plain engine controller is not the class it must live within.
    EngineController->AddCheats(true);
    EXPECT_EQ(EngineController->CheatManager, nullptr);
    EXPECT_FALSE(EngineController->ConsoleCommand("ClearAllArenas"));
}

TEST(ArenaCheatManager, CommandsAreConsoleOnlyAndUnknownCommandsReportFalse)
{
    FArenaCheatScene Scene;
    Scene.World.BeginPlay();
    for (const char* Name : {"ClearAllArenas", "ClearArena"})
    {
        const UFunction* Function = UArenaCheatManager::StaticClass()->FindFunctionByName(FName(Name));
        ASSERT_NE(Function, nullptr) << Name;
        EXPECT_TRUE(Function->HasAnyFunctionFlags(EFunctionFlags::Exec)) << Name;
        EXPECT_FALSE(Function->HasAnyFunctionFlags(EFunctionFlags::BlueprintCallable)) << Name;
        EXPECT_EQ(Function->NumParms(), 0) << Name;
    }
    // Covers an empty command, blanks alone, an unknown name, and a controller function that
    // exists but is not a console command.
    for (const char* Command : {"", "   ", "ClearEverything", "AddYawInput 5"})
    {
        EXPECT_FALSE(Scene.Controller->ConsoleCommand(Command)) << '"' << Command << '"';
    }
}

TEST(ButtonType, FourEnumeratorsInOrder)
{
    ProcessNewlyLoadedUObjects();
    const UEnum* Enum = StaticEnum_EButtonType();
    ASSERT_NE(Enum, nullptr);
    EXPECT_EQ(Enum->GetPathName().ToStdString(), "/Script/Vellmoor.EButtonType");
    const struct
    {
        const char* Name;
        EButtonType Value;
    } Expected[] = {{"EButtonType::Basic", EButtonType::Basic},
                    {"EButtonType::Back", EButtonType::Back},
                    {"EButtonType::LevelLoad", EButtonType::LevelLoad},
                    {"EButtonType::LevelQuit", EButtonType::LevelQuit}};
    // Stops the test on a wrong count, since the loop below reads four entries by index. It also
    // shows that no extra maximum entry is counted.
    ASSERT_EQ(Enum->NumEnums(), 4);
    for (int32 Index = 0; Index < 4; ++Index)
    {
        EXPECT_EQ(Enum->GetNameByIndex(Index).ToString().ToStdString(), Expected[Index].Name);
        EXPECT_EQ(Enum->GetValueByIndex(Index), static_cast<int64>(Expected[Index].Value));
        // Ties the values to 0 through 3. The check above compares with the enumerators themselves
        // and would still pass if both were renumbered together.
        EXPECT_EQ(Enum->GetValueByIndex(Index), Index);
    }
}
} // namespace
