#include "Engine/Application/GameEngine.h"

#include "Core/Config.h"
#include "CoreUObject/ConfiguredClass.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Assets/MapLoader.h"
#include "Engine/GameFramework/GameInstance.h"
#include "Engine/GameFramework/GameModeBase.h"
#include "Engine/GameFramework/LocalPlayer.h"
#include "Engine/SaveGame/AsyncSaveGameQueue.h"
#include "Engine/World/World.h"

#include <cstdio>
#include <memory>

IMPLEMENT_CLASS(UGameEngine, "/Script/Engine")

namespace
{
const char* const MapsSection = "/Script/EngineSettings.GameMapsSettings";

/** The world's name: the last part of the map path, "Untitled" without one. */
FName WorldNameFor(const FString& MapPath)
{
    FString Folder;
    FString MapName;
    const FString Name =
        (MapPath.Split("/", &Folder, &MapName, ESearchDir::FromEnd) ? MapName : MapPath).TrimStartAndEnd();
    return Name.IsEmpty() ? FName("Untitled") : FName(Name);
}

/**
 * The map's game mode override, else the configured default; the engine's AGameModeBase when neither names one, or
 * when the configured class is not a usable game mode (said on stderr).
 */
UClass* GameModeClassFor(const UWorld* World)
{
    if (World->GameModeOverride)
    {
        return World->GameModeOverride;
    }
    return FindConfiguredClass<AGameModeBase>(MapsSection, "GlobalDefaultGameMode", GEngineIni);
}
} // namespace

void UGameEngine::BindReflection(TClassBinder<UGameEngine>& B)
{
    VM_PROPERTY(B, GameInstance, EPropertyFlags::Transient);
}

UGameEngine::UGameEngine(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UGameEngine::Init()
{
    Super::Init();
    if (!GameViewportWindow.IsValid())
    {
        GameViewportWindow = TSharedPtr<SWindow>(std::make_shared<SWindow>());
    }
    CreateGameInstance();
    GameInstance->CreateInitialPlayer();
}

UWorld* UGameEngine::Start()
{
    FString MapPath;
    GConfig->GetString(MapsSection, "GameDefaultMap", MapPath, GEngineIni);
    return LoadMap(MapPath.TrimStartAndEnd());
}

UWorld* UGameEngine::LoadMap(const FString& MapPath)
{
    EndGameWorld();
    UWorld* World = UWorld::CreateWorld(WorldNameFor(MapPath));
    World->SetGameInstance(GameInstance);
    SetGameWorld(World);
    if (!MapPath.IsEmpty())
    {
        FMapLoader::LoadMap(World, MapPath);
    }
    World->SetGameMode(GameModeClassFor(World));
    if (ULocalPlayer* Player = GameInstance ? GameInstance->GetFirstGamePlayer() : nullptr)
    {
        Player->SpawnPlayActor(World);
    }
    World->BeginPlay();
    return World;
}

void UGameEngine::EndGameWorld()
{
    if (UWorld* World = GetGameWorld())
    {
        World->DestroyWorld();
        SetGameWorld(nullptr);
    }
}

void UGameEngine::CreateGameInstance()
{
    if (GameInstance)
    {
        return;
    }
    UClass* InstanceClass = FindConfiguredClass<UGameInstance>(MapsSection, "GameInstanceClass", GEngineIni);
    GameInstance = NewObject<UGameInstance>(this, InstanceClass, FName("GameInstance"));
    GameInstance->Init();
}

void UGameEngine::PreExit()
{
    // A save requested during the last frames is written and reported before the game instance goes.
    while (FAsyncSaveGameQueue::Get().DeliverCompletions() > 0)
    {
    }
    if (GameInstance)
    {
        GameInstance->Shutdown();
        GameInstance = nullptr;
    }
    Super::PreExit();
}
