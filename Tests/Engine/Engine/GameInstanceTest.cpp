/*
 * Checks how a game engine picks, starts and shuts down its game instance, how its window and
 * viewport track minimising, foreground and focus, and how a world hands out its instance. The
 * engine tests register classes, put a scoped configuration in place, then run between
 * StartGameEngine and StopGameEngine, since Init reads that configuration. A recording game
 * instance writes its calls to a list shared by the cases, which each case clears first.
 */
#include "Engine/GameFramework/GameInstance.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Application/GameEngine.h"
#include "Engine/GameFramework/Actor.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/Slate/GameViewportClient.h"
#include "Engine/Slate/Viewport.h"
#include "TempProject.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> GCalls;

/** Content's game instance: records its start and its shut-down. */
class UTestLifetimeGameInstance : public UGameInstance
{
    DECLARE_CLASS(UTestLifetimeGameInstance, UGameInstance)

public:
    explicit UTestLifetimeGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
    }
    void Init() override { GCalls.push_back("init"); }
    void Shutdown() override { GCalls.push_back("shutdown"); }
    static void BindReflection(TClassBinder<UTestLifetimeGameInstance>&) {}
};
// The configuration below refers to this class by package and name without the leading U:
// /Game/Tests.TestLifetimeGameInstance.
IMPLEMENT_CONTENT_CLASS(UTestLifetimeGameInstance, "/Game/Tests")

/** Starts a game engine on the given engine configuration and points GEngine at it. */
UGameEngine* StartGameEngine()
{
    // The engine is rooted because a global pointer alone does not keep an object from being
    // collected. GEngine is set before Init so that code reached from Init already finds this
    // engine.
    UGameEngine* Engine = NewObject<UGameEngine>();
    Engine->AddToRoot();
    GEngine = Engine;
    Engine->Init();
    return Engine;
}

void StopGameEngine(UGameEngine* Engine)
{
    // PreExit runs while GEngine still points at the engine, so shutdown code can use it. Only
    // then is the object unrooted and marked, which lets a later collection free it. GEngine ends
    // up null, not at its earlier value.
    Engine->PreExit();
    GEngine = nullptr;
    Engine->RemoveFromRoot();
    Engine->MarkPendingKill();
}

TEST(GameEngine, MakesTheConfiguredGameInstanceAndShutsItDownAtExit)
{
    // Classes declared through static registration have to be processed before a configured path
    // can find them.
    ProcessNewlyLoadedUObjects();
    // The base UGameInstance is the fallback in three cases: a class that exists but is no game
    // instance, a path that names nothing, and no setting at all.
    const struct
    {
        const char* Config;
        UClass* Expected;
    } Cases[] = {
        {"[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=/Game/Tests.TestLifetimeGameInstance\n",
         UTestLifetimeGameInstance::StaticClass()},
        {"[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=/Script/Engine.Actor\n",
         UGameInstance::StaticClass()},
        {"[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=/Game/Tests.NoSuchThing\n",
         UGameInstance::StaticClass()},
        {"", UGameInstance::StaticClass()},
    };
    for (const auto& Case : Cases)
    {
        GCalls.clear();
        FScopedConfigFile EngineConfig(GEngineIni, Case.Config);
        UGameEngine* Engine = StartGameEngine();
        ASSERT_NE(Engine->GameInstance, nullptr) << Case.Config;
        EXPECT_EQ(Engine->GameInstance->GetClass(), Case.Expected) << Case.Config;
        ASSERT_TRUE(Engine->GameViewportWindow.IsValid());
        EXPECT_FALSE(Engine->GameViewportWindow->IsWindowMinimized());

        UGameInstance* GameInstance = Engine->GameInstance;
        // A second Init must neither replace the instance nor start it again; a repeated start
        // would also show as an extra "init" in the list below.
        Engine->Init();
        EXPECT_EQ(Engine->GameInstance, GameInstance) << "starting twice keeps the one game instance";
        StopGameEngine(Engine);
        // Only the test's own class records calls, so the fallback cases have nothing to compare.
        if (Case.Expected == UTestLifetimeGameInstance::StaticClass())
        {
            EXPECT_EQ(GCalls, (std::vector<std::string>{"init", "shutdown"}));
        }
    }
}

TEST(GameEngine, TheWindowRecordsMinimisingWithoutLeavingTheForeground)
{
    ProcessNewlyLoadedUObjects();
    FScopedConfigFile EngineConfig(GEngineIni, "");
    UGameEngine* Engine = StartGameEngine();
    Engine->GameViewportWindow->Minimize();
    // The second call changes no state but is still counted: the window stays minimised and the
    // count is 2.
    Engine->GameViewportWindow->Minimize();
    EXPECT_TRUE(Engine->GameViewportWindow->IsWindowMinimized());
    EXPECT_EQ(Engine->GameViewportWindow->GetMinimizeCount(), 2);
    FViewport* Viewport = Engine->GameViewport->GetGameViewport();
    EXPECT_TRUE(Viewport->IsForegroundWindow());

    // Foreground changes only when set explicitly; minimising above left it true, and clearing it
    // here leaves keyboard focus alone.
    Viewport->SetForegroundWindow(false);
    EXPECT_FALSE(Viewport->IsForegroundWindow());
    EXPECT_TRUE(Viewport->HasFocus()) << "the foreground window is apart from keyboard focus";
    Engine->GameViewportWindow->Restore();
    EXPECT_FALSE(Engine->GameViewportWindow->IsWindowMinimized());
    StopGameEngine(Engine);
}

TEST(GameInstance, AWorldReachesTheGameInstanceItIsAttachedTo)
{
    FTestWorld World;
    AActor* Actor = World.Spawn<AActor>();
    EXPECT_EQ(World->GetGameInstance(), nullptr);
    EXPECT_EQ(UGameplayStatics::GetGameInstance(Actor), nullptr);

    // Having the world as outer does not attach the instance; SetGameInstance does. After that an
    // actor in the world and the world itself both lead to it.
    UGameInstance* GameInstance = NewObject<UGameInstance>(World.Get());
    World->SetGameInstance(GameInstance);
    EXPECT_EQ(UGameplayStatics::GetGameInstance(Actor), GameInstance);
    EXPECT_EQ(UGameplayStatics::GetGameInstance(World.Get()), GameInstance);
    EXPECT_EQ(UGameplayStatics::GetGameInstance(nullptr), nullptr);
}
} // namespace
