/*
 * Starts the engine's shared services, runs each frame and handles console commands and debug
 * messages. Init reads the collection settings and loads the modules before it makes the asset
 * manager and the viewport client, whose classes come from config. A frame delivers finished
 * saves, ticks the world and then runs the garbage collection timer, in that order. The timer is
 * reached through GEngine, so RunFrame collects nothing while that pointer is null.
 */
#include "Engine/Application/Engine.h"

#include "Core/Config.h"
#include "Core/ModuleManager.h"
#include "CoreUObject/ConfiguredClass.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Assets/AssetManager.h"
#include "Engine/GameFramework/PlayerController.h"
#include "Engine/SaveGame/AsyncSaveGameQueue.h"
#include "Engine/Slate/GameViewportClient.h"
#include "Engine/World/World.h"

#include <cstdio>

IMPLEMENT_CLASS(UEngine, "/Script/Engine")

UEngine* GEngine = nullptr;

void UEngine::BindReflection(TClassBinder<UEngine>& B)
{
    B.Config("Engine");
    VM_PROPERTY(B, GameWorld, EPropertyFlags::Transient);
    VM_PROPERTY(B, GameViewport, EPropertyFlags::Transient);
    VM_PROPERTY(B, AssetManager, EPropertyFlags::Transient);
}

UEngine::UEngine(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UEngine::Init()
{
    LoadGarbageCollectionSettings();
    // On the first Init the asset manager does not exist yet, so code that runs during this load
    // cannot use UAssetManager::Get().
    FModuleManager::Get().LoadAllStaticallyLinkedModules();
    CreateAssetManager();
    CreateGameViewport();
}

void UEngine::CreateAssetManager()
{
    if (AssetManager)
    {
        return;
    }
    UClass* ManagerClass =
        FindConfiguredClass<UAssetManager>("/Script/Engine.Engine", "AssetManagerClassName", GEngineIni);
    AssetManager = NewObject<UAssetManager>(this, ManagerClass, FName("AssetManager"));
    // The pointer is stored before the scan starts, so code called by the scan can already reach
    // the manager through it.
    AssetManager->StartInitialLoading();
}

void UEngine::CreateGameViewport()
{
    if (GameViewport)
    {
        return;
    }
    UClass* ClientClass =
        FindConfiguredClass<UGameViewportClient>("/Script/Engine.Engine", "GameViewportClientClassName", GEngineIni);
    GameViewport = NewObject<UGameViewportClient>(this, ClientClass, FName("GameViewport"));
}

void UEngine::PreExit()
{
    // UGameEngine shuts its game instance down before it calls this, while the modules are still
    // loaded.
    FModuleManager::Get().UnloadAllModules();
}

APlayerController* UEngine::GetFirstLocalPlayerController(const UWorld* InWorld) const
{
    if (!IsValid(InWorld))
    {
        return nullptr;
    }
    for (AActor* Actor : InWorld->GetActorsOfClass(APlayerController::StaticClass()))
    {
        APlayerController* Controller = static_cast<APlayerController*>(Actor);
        if (IsValid(Controller) && Controller->IsLocalPlayerController())
        {
            return Controller;
        }
    }
    return nullptr;
}

void UEngine::Tick(float DeltaSeconds)
{
    RunFrame(GameWorld, DeltaSeconds);
}

void UEngine::RunFrame(UWorld* World, float DeltaSeconds)
{
    FAsyncSaveGameQueue::Get().DeliverCompletions();
    // Saves are delivered and the collection timer advances even without a valid world.
    if (IsValid(World))
    {
        World->Tick(DeltaSeconds);
    }
    if (GEngine)
    {
        GEngine->ConditionalCollectGarbage(DeltaSeconds);
    }
}

bool UEngine::Exec(UWorld* InWorld, const FString& Command, FString& OutError)
{
    const FString Line = Command.TrimStartAndEnd();
    // Tested first, so quitting works without a player controller. It only raises a flag, and
    // outer spaces and case do not matter.
    if (Line.Equals("quit", ESearchCase::IgnoreCase) || Line.Equals("exit", ESearchCase::IgnoreCase))
    {
        bExitRequested = true;
        return true;
    }
    OutError.Empty();
    APlayerController* Controller = GetFirstLocalPlayerController(InWorld);
    if (Controller && Controller->ConsoleCommand(Line, &OutError))
    {
        return true;
    }
    // An error text set by the player controller is kept; the general message fills in only when
    // there is none.
    if (OutError.IsEmpty())
    {
        OutError = FString::Printf("Command not recognized: %s", *Line);
    }
    return false;
}

void UEngine::LogMessage(const char* Category, const FString& Text) const
{
    if (bPrintMessages)
    {
        PrintLine(FString::Printf("%s: %s", Category, *Text));
    }
}

void UEngine::PrintLine(const FString& Line) const
{
    const float Time = IsValid(GameWorld) ? GameWorld->GetTimeSeconds() : 0.0f;
    // A time of 1.5 prints as 1.500 padded with two spaces to seven characters, which keeps the
    // lines aligned.
    std::printf("[%7.3f] %s\n", static_cast<double>(Time), *Line);
    std::fflush(stdout);
}

void UEngine::LoadGarbageCollectionSettings()
{
    const FString Section = "/Script/Engine.GarbageCollectionSettings";
    GConfig->GetFloat(Section, "gc.TimeBetweenPurgingPendingKillObjects", TimeBetweenPurgingPendingKillObjects,
                      GEngineIni);
    bool bEveryFrame = false;
    if (GConfig->GetBool(Section, "gc.CollectGarbageEveryFrame", bEveryFrame, GEngineIni) && bEveryFrame)
    {
        // Zero makes the test in ConditionalCollectGarbage pass each frame, whatever interval was
        // read above.
        TimeBetweenPurgingPendingKillObjects = 0.0f;
    }
}

void UEngine::ConditionalCollectGarbage(float DeltaSeconds)
{
    TimeSinceLastGarbageCollection += DeltaSeconds;
    if (TimeSinceLastGarbageCollection >= TimeBetweenPurgingPendingKillObjects)
    {
        // The excess is dropped, not carried over: with a 0.5 s interval and 0.2 s frames, a
        // collection comes at 0.6 s and again three frames later.
        TimeSinceLastGarbageCollection = 0.0f;
        CollectGarbage();
    }
}

void UEngine::AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
                                      bool, const FVector2D&)
{
    const FOnScreenDebugMessage Message{Key, TimeToDisplay, DisplayColor, DebugMessage};
    if (bPrintMessages)
    {
        PrintLine(DebugMessage);
    }
    // Key -1 marks a message without identity, so those pile up, while any other key overwrites
    // its existing line and keeps its place in the list.
    if (Key != -1)
    {
        if (FOnScreenDebugMessage* Existing =
                ScreenMessages.FindByPredicate([Key](const FOnScreenDebugMessage& Line) { return Line.Key == Key; }))
        {
            *Existing = Message;
            return;
        }
    }
    ScreenMessages.Add(Message);
}

void UEngine::RemoveOnScreenDebugMessage(int32 Key)
{
    // Without this test, -1 would remove all unkeyed messages at once.
    if (Key != -1)
    {
        ScreenMessages.RemoveAll([Key](const FOnScreenDebugMessage& Line) { return Line.Key == Key; });
    }
}
