/*
 * Tests console commands typed at a player controller and the cheat manager that adds more of
 * them. The test classes count their calls or record their arguments, so a test can tell which
 * object ran a command and with what values. A command goes to the controller's Exec functions
 * first and then to those of its cheat manager, which exists if the engine allows cheats at spawn
 * or if it is forced. Two short tests at the end check defaults of the game mode and of Slate
 * navigation.
 */
#include "CoreUObject/Registration.h"
#include "Engine/Application/Engine.h"
#include "Engine/GameFramework/CheatManager.h"
#include "Engine/GameFramework/GameModeBase.h"
#include "Engine/GameFramework/GameStateBase.h"
#include "Engine/GameFramework/PlayerController.h"
#include "Engine/Slate/SlateApplication.h"
#include "Engine/World/World.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
/** A cheat manager with commands: one without parameters, one with, and one the controller also declares. */
class UConsoleTestCheats : public UCheatManager
{
    DECLARE_CLASS(UConsoleTestCheats, UCheatManager)

public:
    using UCheatManager::UCheatManager;

    int32 Heals = 0;
    int32 Shared = 0;
    int32 Inits = 0;
    TArray<FString> Teleports;

    void Heal() { ++Heals; }
    // Records all four arguments as one string, so a test can compare the whole parsed call at
    // once.
    void Teleport(int32 Where, FVector Offset, bool bFast, FString Note)
    {
        Teleports.Add(FString::Printf("%d %s %d [%s]", Where, *Offset.ToString(), bFast ? 1 : 0, *Note));
    }
    void Both() { ++Shared; }
    // Counts calls, which lets a test prove that the manager is set up once.
    void InitCheatManager() override { ++Inits; }

    static void BindReflection(TClassBinder<UConsoleTestCheats>& B)
    {
        VM_FUNCTION(B, Heal, EFunctionFlags::Exec);
        // The names after the flags belong to the parameters, in the order the function declares
        // them.
        VM_FUNCTION(B, Teleport, EFunctionFlags::Exec, "Where", "Offset", "bFast", "Note");
        VM_FUNCTION(B, Both, EFunctionFlags::Exec);
    }
};
IMPLEMENT_CONTENT_CLASS(UConsoleTestCheats, "/Game/Tests")

/** A controller with a command of its own, a script function that is no command, and the cheat class above. */
class AConsoleTestController : public APlayerController
{
    DECLARE_CLASS(AConsoleTestController, APlayerController)

public:
    explicit AConsoleTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
        // The class is set in the constructor, so it is already known when spawning decides
        // whether to make a cheat manager.
        CheatClass = UConsoleTestCheats::StaticClass();
    }

    int32 Shared = 0;
    int32 Scripted = 0;

    void Both() { ++Shared; }
    void NotACommand() { ++Scripted; }

    // Null when there is no cheat manager or when it is of another class, as in the tests that
    // swap CheatClass.
    UConsoleTestCheats* Cheats() const { return Cast<UConsoleTestCheats>(CheatManager); }

    static void BindReflection(TClassBinder<AConsoleTestController>& B)
    {
        VM_FUNCTION(B, Both, EFunctionFlags::Exec);
        // Callable from script but without the Exec flag, so typing its name must do nothing.
        VM_FUNCTION(B, NotACommand, EFunctionFlags::BlueprintCallable);
    }
};
IMPLEMENT_CONTENT_CLASS(AConsoleTestController, "/Game/Tests")

/** Cheats that exist only within an AConsoleTestController, and content's subclass of them. */
class UBoundTestCheats : public UCheatManager
{
    DECLARE_CLASS(UBoundTestCheats, UCheatManager)

public:
    using UCheatManager::UCheatManager;

    // Limits the outer object of an instance to this controller class. The subclass below declares
    // no limit and inherits this one.
    static void BindReflection(TClassBinder<UBoundTestCheats>& B) { B.Within<AConsoleTestController>(); }
};
IMPLEMENT_CLASS(UBoundTestCheats, "/Script/EngineTests")

class UContentBoundTestCheats : public UBoundTestCheats
{
    DECLARE_CLASS(UContentBoundTestCheats, UBoundTestCheats)

public:
    using UBoundTestCheats::UBoundTestCheats;
};
IMPLEMENT_CONTENT_CLASS(UContentBoundTestCheats, "/Game/Tests")

TEST(CheatManager, ACheatClassWithinAControllerClassIsMadeOnlyForSuchControllers)
{
    FTestEngine Engine;
    FTestWorld World;
    EXPECT_EQ(UCheatManager::StaticClass()->GetClassWithin(), nullptr) << "any outer";
    EXPECT_EQ(UContentBoundTestCheats::StaticClass()->GetClassWithin(), AConsoleTestController::StaticClass())
        << "inherited";

    // Runs the same checks for the class that states the limit and for the one that inherits it.
    for (UClass* CheatClass : {UBoundTestCheats::StaticClass(), UContentBoundTestCheats::StaticClass()})
    {
        APlayerController* Other = World.Spawn<APlayerController>();
        Other->CheatClass = CheatClass;
        // True forces cheats on, so the engine's setting cannot be the reason that no manager
        // appears; the wrong controller class is.
        Other->AddCheats(true);
        EXPECT_EQ(Other->CheatManager, nullptr) << *CheatClass->GetName();

        AConsoleTestController* Own = World.Spawn<AConsoleTestController>();
        Own->CheatClass = CheatClass;
        Own->AddCheats(true);
        ASSERT_NE(Own->CheatManager, nullptr) << *CheatClass->GetName();
        EXPECT_EQ(Own->CheatManager->GetClass(), CheatClass);
    }

    APlayerController* Other = World.Spawn<APlayerController>();
    // Creating the object directly is fatal, whereas AddCheats above leaves the pointer null. The
    // second call gives no outer at all and must die too.
    EXPECT_DEATH(NewObject<UBoundTestCheats>(Other), "exists only within a ConsoleTestController");
    EXPECT_DEATH(NewObject<UBoundTestCheats>(), "exists only within a ConsoleTestController");
}

TEST(CheatManager, MadeOnceAtSpawnOnlyWhenTheEngineAllowsCheats)
{
    FTestEngine Engine;
    FTestWorld World;
    AConsoleTestController* Plain = World.Spawn<AConsoleTestController>();
    EXPECT_EQ(Plain->CheatManager, nullptr);
    // EnableCheats obeys the engine's setting; AddCheats(true) overrides it.
    Plain->EnableCheats();
    EXPECT_EQ(Plain->CheatManager, nullptr) << "cheats are off by default";
    Plain->AddCheats(true);
    ASSERT_NE(Plain->Cheats(), nullptr) << "forced";

    // Must be set before the spawn, since that is when the manager is made.
    Engine->bAllowCheats = true;
    AConsoleTestController* Cheater = World.Spawn<AConsoleTestController>();
    ASSERT_NE(Cheater->Cheats(), nullptr);
    EXPECT_EQ(Cheater->CheatManager->GetOuterAPlayerController(), Cheater);
    EXPECT_EQ(Cheater->CheatManager->GetWorld(), World.Get());
    UCheatManager* First = Cheater->CheatManager;
    // Neither call may replace an existing manager: the pointer stays the same and the init count
    // stays at 1.
    Cheater->EnableCheats();
    Cheater->AddCheats(true);
    EXPECT_EQ(Cheater->CheatManager, First);
    EXPECT_EQ(Cheater->Cheats()->Inits, 1);

    APlayerController* NoClass = World.Spawn<APlayerController>();
    EXPECT_EQ(NoClass->CheatManager, nullptr) << "no cheat class, no cheat manager";

    CollectGarbage();
    EXPECT_TRUE(IsValid(First)) << "the controller keeps its cheat manager alive";
}

/** A controller spawned while the engine allows cheats, so it has its cheat manager. */
class ConsoleCommandWithCheats : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: cheats are allowed first, then the controller is spawned, and its
        // manager is read last. If the assertion fails, googletest skips the test body, so tests
        // can use Cheats without a null check.
        Engine->bAllowCheats = true;
        Controller = World.Spawn<AConsoleTestController>();
        Cheats = Controller->Cheats();
        ASSERT_NE(Cheats, nullptr);
    }

    // Declared before World, so the engine is built first and destroyed last.
    FTestEngine Engine;
    FTestWorld World;
    AConsoleTestController* Controller = nullptr;
    UConsoleTestCheats* Cheats = nullptr;
};

TEST_F(ConsoleCommandWithCheats, RunsExecFunctionsOfTheControllerThenOfItsCheatManager)
{
    EXPECT_TRUE(Controller->ConsoleCommand("Heal"));
    // Spaces around the command and words beyond its parameters are tolerated, so the command
    // still counts as run.
    EXPECT_TRUE(Controller->ConsoleCommand("  Heal extra words "));
    EXPECT_EQ(Cheats->Heals, 2);
    EXPECT_TRUE(Controller->ConsoleCommand("Both"));
    EXPECT_EQ(Controller->Shared, 1) << "the controller's own command comes first";
    EXPECT_EQ(Cheats->Shared, 0);

    // An empty line, an unknown name and a function without the Exec flag all return false.
    for (const char* Command : {"", "Nothing", "NotACommand"})
    {
        EXPECT_FALSE(Controller->ConsoleCommand(Command)) << '"' << Command << '"';
    }
    EXPECT_EQ(Controller->Scripted, 0) << "a function not flagged Exec is no command";
}

TEST_F(ConsoleCommandWithCheats, ArgumentsAreReadIntoTheParametersByTheirTextImport)
{
    // Where takes 3, Offset takes the bracketed text with Z left at 0, and bFast takes true. The
    // last string takes the rest of the line: its ends are trimmed, but the double space inside
    // stays.
    EXPECT_TRUE(Controller->ConsoleCommand("Teleport 3 (X=1,Y=2) true  the rest,  of the line "));
    EXPECT_TRUE(Controller->ConsoleCommand("teleport -4")) << "names in any case; missing words keep defaults";
    ASSERT_EQ(Cheats->Teleports.Num(), 2);
    EXPECT_TRUE(Cheats->Teleports[0].Equals("3 X=1.000 Y=2.000 Z=0.000 1 [the rest,  of the line]"))
        << *Cheats->Teleports[0];
    EXPECT_TRUE(Cheats->Teleports[1].Equals("-4 X=0.000 Y=0.000 Z=0.000 0 []")) << *Cheats->Teleports[1];

    // The faults are a word where a number belongs, a bad part inside a vector, and a bracket that
    // is never closed.
    for (const char* Command : {"Teleport three", "Teleport 3 (X=1,Y=oops)", "Teleport 1 (X=1 maybe"})
    {
        FString Error;
        EXPECT_FALSE(Controller->ConsoleCommand(Command, &Error)) << Command;
        EXPECT_TRUE(Error.StartsWith("Teleport: ")) << Command << ": " << *Error;
    }
    EXPECT_EQ(Cheats->Teleports.Num(), 2) << "a command whose arguments do not read does not run";
}

TEST(ConsoleCommand, WithoutACheatManagerOnlyTheControllersCommandsRun)
{
    FTestEngine Engine;
    FTestWorld World;
    AConsoleTestController* Controller = World.Spawn<AConsoleTestController>();
    // Cheats were not allowed in this engine, so no manager exists to answer Heal.
    EXPECT_FALSE(Controller->ConsoleCommand("Heal"));
    EXPECT_TRUE(Controller->ConsoleCommand("Both"));
    EXPECT_EQ(Controller->Shared, 1);
}

TEST(GameModeBase, NamesTheEngineClassesAndNeverEndsAMatch)
{
    FTestWorld World;
    AGameModeBase* GameMode = World.Spawn<AGameModeBase>();
    EXPECT_EQ(GameMode->GameStateClass.Get(), AGameStateBase::StaticClass());
    EXPECT_EQ(GameMode->PlayerControllerClass.Get(), APlayerController::StaticClass());
    // Even after a reset the base game mode must not report the match as over.
    GameMode->ResetLevel();
    EXPECT_FALSE(GameMode->HasMatchEnded());
}

TEST(SlateApplication, NavigationIsOnByDefault)
{
    const FNavigationConfig Defaults;
    EXPECT_TRUE(Defaults.bTabNavigation);
    EXPECT_TRUE(Defaults.bKeyNavigation);
    EXPECT_TRUE(Defaults.bAnalogNavigation);
    // Repeated calls must return the same object, not a new one each time.
    EXPECT_EQ(&FSlateApplication::Get(), &FSlateApplication::Get());
}
} // namespace
