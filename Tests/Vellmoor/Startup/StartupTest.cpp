/*
 * Starts the game engine on a temporary copy of the project and checks the order of start-up and
 * what it leaves behind. SetUp builds the copy, points the project directory and GConfig at it and
 * initialises the engine; each test then opens a world, and TearDown takes the engine down before
 * restoring the directory and config. One test compares the recorded log of login, possession and
 * inventory load, the other counts ability grants across many frames and a save-game reload. The
 * fixture changes process-wide state, so the order of its steps matters.
 */
#include "Abilities/RPGAbilitySystemComponent.h"
#include "BP_PlayerCharacter.h"
#include "Core/Config.h"
#include "Core/Paths.h"
#include "Core/PlatformFile.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Application/GameEngine.h"
#include "Engine/GameFramework/LocalPlayer.h"
#include "Engine/World/World.h"
#include "GA_SwordSwing.h"
#include "RPGGameInstanceBase.h"
#include "RPGPlayerControllerBase.h"
#include "StartupTestContent.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
/**
 * The repository's Config/ and Content/ copied into a temporary project, with a test level that plays under the
 * recording game mode, and a game engine started in it; the engine and the project go at the end.
 */
class GameStartup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const FString Made = FPlatformFile::MakeTemporaryDirectory("vm-startup");
        ASSERT_FALSE(Made.IsEmpty());
        Root = FPlatformFile::ToNativePath(Made);
        // Taken while ProjectDir still names the repository; after SetProjectDir below it would
        // name the copy itself.
        const std::filesystem::path Source = FPlatformFile::ToNativePath(FPaths::ProjectDir());
        for (const char* Folder : {"Config", "Content"})
        {
            std::filesystem::copy(Source / Folder, Root / Folder, std::filesystem::copy_options::recursive);
        }
        std::ifstream Arena(Root / "Content" / "Maps" / "Arena.map");
        // The unnamed stream closes at the end of this statement, so the level is complete on disk
        // before the engine starts. The settings section goes first, followed by Arena's text.
        std::ofstream(Root / "Content" / "Maps" / "StartupTest.map")
            << "[WorldSettings]\nDefaultGameMode=/Game/Tests.TestStartupGameMode\n"
            << Arena.rdbuf();
        PreviousProjectDir = FPaths::ProjectDir();
        FPaths::SetProjectDir(Made);
        // Has to follow SetProjectDir, since the folder it loads from belongs to the current
        // project directory.
        GConfig->LoadProjectConfig(FPaths::ProjectConfigDir());
        ProcessNewlyLoadedUObjects();
        // Log is static and outlives each test, so entries of an earlier start would otherwise
        // fail the comparison.
        ATestStartupGameMode::Log.clear();

        Engine = NewObject<UGameEngine>(GetTransientPackage(), UGameEngine::StaticClass(), FName("StartupEngine"));
        // The fixture's raw pointer does not keep the engine alive, so it is rooted against
        // garbage collection.
        Engine->AddToRoot();
        GEngine = Engine;
        Engine->Init();
    }

    void TearDown() override
    {
        // The engine comes down while the temporary project is still in place. It leaves the root
        // set before CollectGarbage, as a rooted object is not collected, and GEngine is cleared
        // first so that it does not point at a reclaimed engine.
        if (Engine)
        {
            Engine->EndGameWorld();
            Engine->PreExit();
            Engine->RemoveFromRoot();
            GEngine = nullptr;
            CollectGarbage();
        }
        FPaths::SetProjectDir(PreviousProjectDir);
        GConfig->LoadProjectConfig(FPaths::ProjectConfigDir());
        std::error_code Error;
        std::filesystem::remove_all(Root, Error);
    }

    /** The grants of Class on Character's ability system. */
    static int32 GrantsOf(ARPGCharacterBase* Character, UClass* Class)
    {
        // Compares the exact class, so a grant of a subclass does not count; a character without
        // an ability system gives 0.
        int32 Count = 0;
        URPGAbilitySystemComponent* Abilities = URPGAbilitySystemComponent::FindFromActor(Character);
        for (const FGameplayAbilitySpec& Spec :
             Abilities ? Abilities->GetActivatableAbilities() : TArray<FGameplayAbilitySpec>())
        {
            Count += Spec.Ability && Spec.Ability->GetClass() == Class ? 1 : 0;
        }
        return Count;
    }

    std::filesystem::path Root;
    FString PreviousProjectDir;
    UGameEngine* Engine = nullptr;
};
} // namespace

TEST_F(GameStartup, LoginAndPossessionComeBeforeBeginPlayAndTheInventoryBeforeTheControllersOwnBeginPlay)
{
    UWorld* World = Engine->LoadMap("/Game/Maps/StartupTest");
    ASSERT_NE(World, nullptr);
    EXPECT_EQ(Engine->GetGameWorld(), World);
    ASSERT_NE(World->GetAuthGameMode(), nullptr);
    EXPECT_TRUE(World->GetAuthGameMode()->IsA(ATestStartupGameMode::StaticClass())) << "the level's override wins";
    EXPECT_NE(World->GetAuthGameMode()->GameState, nullptr);

    // The 0 after the camera manager places the inventory load before the controller's own
    // begin-play, as the manager does exist when it is checked below. The whole vector is
    // compared, so a second inventory load would fail too.
    EXPECT_EQ(ATestStartupGameMode::Log, (std::vector<std::string>{
                                             "login, begun play 0",
                                             "possessed, input bindings 10, begun play 0",
                                             "start play",
                                             "inventory loaded, camera manager 0",
                                         }));

    ULocalPlayer* Player = Engine->GameInstance->GetFirstGamePlayer();
    ASSERT_NE(Player, nullptr);
    ARPGPlayerControllerBase* Controller = Cast<ARPGPlayerControllerBase>(Player->PlayerController);
    ASSERT_NE(Controller, nullptr);
    EXPECT_EQ(Controller->Player, Player);
    EXPECT_TRUE(Controller->HasActorBegunPlay());
    EXPECT_NE(Controller->PlayerCameraManager, nullptr) << "the engine's begin-play ran after the inventory load";
    ABP_PlayerCharacter* Character = Controller->GetPawn<ABP_PlayerCharacter>();
    ASSERT_NE(Character, nullptr);
    EXPECT_EQ(Character->GetActorLocation(), FVector(0.0f, 400.0f, 0.0f)) << "spawned at the player start";
    EXPECT_EQ(Character->GetHealth(), 100.0f) << "the passive stats applied at possession";
    EXPECT_NE(Controller->CheatManager, nullptr) << "a standalone game allows the arena cheats";
}

TEST_F(GameStartup, OnceInputIsBoundAndTheInventoryLoadedTheSlottedWeaponsAbilityIsGrantedExactlyOnce)
{
    UWorld* World = Engine->Start();
    ASSERT_NE(World, nullptr);
    ARPGPlayerControllerBase* Controller = Cast<ARPGPlayerControllerBase>(World->GetFirstPlayerController());
    ASSERT_NE(Controller, nullptr);
    ABP_PlayerCharacter* Character = Controller->GetPawn<ABP_PlayerCharacter>();
    ASSERT_NE(Character, nullptr);
    EXPECT_EQ(GrantsOf(Character, UGA_SwordSwing::StaticClass()), 1);
    EXPECT_EQ(GrantsOf(Character, UGA_MeleeAttack::StaticClass()), 1) << "the startup ability";

    // Frames, a save-game reload (which reloads the inventory) and more frames grant nothing twice.
    for (int32 Frame = 0; Frame < 120; ++Frame)
    {
        Engine->Tick(FTestWorld::DeltaSeconds);
    }
    URPGGameInstanceBase* GameInstance = Cast<URPGGameInstanceBase>(Engine->GameInstance);
    ASSERT_NE(GameInstance, nullptr);
    EXPECT_TRUE(GameInstance->LoadOrCreateSaveGame()) << "the first frames wrote the filled slots";
    // One more frame lets work that the reload may leave for the next tick run before the grants
    // are counted again.
    Engine->Tick(FTestWorld::DeltaSeconds);
    EXPECT_EQ(GrantsOf(Character, UGA_SwordSwing::StaticClass()), 1);
    EXPECT_TRUE(std::filesystem::exists(Root / "Saved" / "SaveGames" / "SaveGame.sav"))
        << "saves go to the project's own Saved/";
}
