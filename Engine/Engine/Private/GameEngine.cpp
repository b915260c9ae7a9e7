/*
 * Runs the game from start to exit around one game instance and one current world. Init creates
 * the window, the game instance and the first player. Start loads the configured map through
 * LoadMap, which replaces the world while the game instance lives on. PreExit finishes pending
 * saves before it shuts that instance down.
 */
#include "Engine/GameEngine.h"

#include "Core/Config.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/AsyncSaveGameQueue.h"
#include "Engine/GameInstance.h"
#include "Engine/GameModeBase.h"
#include "Engine/LocalPlayer.h"
#include "Engine/MapLoader.h"
#include "Engine/World.h"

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
    // The split is at the last slash: "/Game/Maps/Town" gives "Town", a path without a slash is
    // used whole, and one that ends in a slash leaves an empty name.
    const FString Name =
        (MapPath.Split("/", &Folder, &MapName, ESearchDir::FromEnd) ? MapName : MapPath).TrimStartAndEnd();
    return Name.IsEmpty() ? FName("Untitled") : FName(Name);
}

/** The map's game mode override, else the configured default; null when neither names a usable game mode. */
UClass* GameModeClassFor(const UWorld* World)
{
    if (World->GameModeOverride)
    {
        return World->GameModeOverride;
    }
    FString ClassPath;
    GConfig->GetString(MapsSection, "GlobalDefaultGameMode", ClassPath, GEngineIni);
    UClass* Class = ClassPath.TrimStartAndEnd().IsEmpty() ? nullptr : FindObject<UClass>(ClassPath.TrimStartAndEnd());
    // A class of another kind is dropped here, so the caller gets null rather than something that
    // cannot act as a game mode.
    return Class && Class->IsChildOf(AGameModeBase::StaticClass()) ? Class : nullptr;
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
    // A window that was set before Init is kept.
    if (!GameViewportWindow.IsValid())
    {
        GameViewportWindow = TSharedPtr<SWindow>(std::make_shared<SWindow>());
    }
    // The instance must exist before the next line asks it for a player.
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
    // The old world goes first, so that this engine does not hold two game worlds at once.
    EndGameWorld();
    UWorld* World = UWorld::CreateWorld(WorldNameFor(MapPath));
    // The world gets its game instance and becomes the current one before the map is loaded, so
    // code that runs during loading can already reach both.
    World->SetGameInstance(GameInstance);
    SetGameWorld(World);
    if (!MapPath.IsEmpty())
    {
        FMapLoader::LoadMap(World, MapPath);
    }
    // This comes after the map load because the world's game mode override is read here.
    World->SetGameMode(GameModeClassFor(World));
    if (ULocalPlayer* Player = GameInstance ? GameInstance->GetFirstGamePlayer() : nullptr)
    {
        Player->SpawnPlayActor(World);
    }
    // Play begins last, once the map, the game mode and the player's actor have been set up.
    World->BeginPlay();
    return World;
}

void UGameEngine::EndGameWorld()
{
    if (UWorld* World = GetGameWorld())
    {
        World->DestroyWorld();
        // The pointer is cleared so that GetGameWorld does not return the destroyed world.
        SetGameWorld(nullptr);
    }
}

void UGameEngine::CreateGameInstance()
{
    if (GameInstance)
    {
        return;
    }
    UClass* InstanceClass = UGameInstance::StaticClass();
    FString ClassPath;
    if (GConfig->GetString("/Script/EngineSettings.GameMapsSettings", "GameInstanceClass", ClassPath, GEngineIni))
    {
        UClass* Configured = FindObject<UClass>(ClassPath.TrimStartAndEnd());
        // A configured class that is missing, of another kind, abstract or without a constructor
        // is passed over, and the plain UGameInstance is used.
        if (Configured && Configured->IsChildOf(UGameInstance::StaticClass()) &&
            !Configured->HasAnyClassFlags(EClassFlags::Abstract) && Configured->GetClassConstructor())
        {
            InstanceClass = Configured;
        }
    }
    GameInstance = NewObject<UGameInstance>(this, InstanceClass, FName("GameInstance"));
    // Init runs after the member is assigned, so code in it can find the instance through the
    // engine.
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
        // Shutdown needs the instance, so the reference is dropped only afterwards.
        GameInstance->Shutdown();
        GameInstance = nullptr;
    }
    Super::PreExit();
}
