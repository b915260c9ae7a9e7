#include "Launch/EngineLoop.h"

#include "Core/App.h"
#include "Core/Config.h"
#include "Core/Paths.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Engine.h"
#include "Engine/GameEngine.h"
#include "Engine/MapLoader.h"
#include "Engine/World.h"

#include <cstdio>
#include <cstdlib>

namespace
{
/** The configured default map ("/Game/Maps/Arena"), or empty. */
FString GameDefaultMapPath()
{
    FString MapPath;
    GConfig->GetString("/Script/EngineSettings.GameMapsSettings", "GameDefaultMap", MapPath, GEngineIni);
    return MapPath.TrimStartAndEnd();
}

/** The world's name: the last part of the configured default map, "Untitled" without one. */
FName GameWorldName()
{
    const FString MapPath = GameDefaultMapPath();
    if (!MapPath.IsEmpty())
    {
        FString Folder;
        FString MapName;
        const FString Name = MapPath.Split("/", &Folder, &MapName, ESearchDir::FromEnd) ? MapName : MapPath;
        if (!Name.TrimStartAndEnd().IsEmpty())
        {
            return FName(Name.TrimStartAndEnd());
        }
    }
    return FName("Untitled");
}

/** A whole number of frames, at least 0; the default for anything that is not a number. */
int32 ParseFrames(const FString& Text)
{
    const FString Trimmed = Text.TrimStartAndEnd();
    if (Trimmed.IsEmpty() || !Trimmed.IsNumeric() || Trimmed.Contains("."))
    {
        std::fprintf(stderr, "Ignoring -Frames=%s: not a whole number; running %d frames\n", *Text,
                     FEngineLoop::DefaultFrames);
        return FEngineLoop::DefaultFrames;
    }
    const long long Value = std::strtoll(*Trimmed, nullptr, 10);
    return Value < 0 ? 0 : (Value > INT32_MAX ? INT32_MAX : static_cast<int32>(Value));
}
} // namespace

bool FEngineLoop::FindArgument(int32 ArgC, const char* const* ArgV, const FString& Name, FString& OutValue)
{
    for (int32 Index = 1; Index < ArgC; ++Index)
    {
        FString Argument(ArgV[Index] ? ArgV[Index] : "");
        while (Argument.StartsWith("-"))
        {
            Argument = Argument.Mid(1);
        }
        FString Key;
        FString Value;
        if (Argument.Split("=", &Key, &Value) && Key.Equals(Name, ESearchCase::IgnoreCase))
        {
            OutValue = Value;
            return true;
        }
        if (Argument.Equals(Name, ESearchCase::IgnoreCase) && Index + 1 < ArgC && ArgV[Index + 1])
        {
            OutValue = ArgV[Index + 1];
            return true;
        }
    }
    return false;
}

int32 FEngineLoop::PreInit(int32 ArgC, const char* const* ArgV)
{
    std::printf("%s\n", *FApp::GetProjectName());

    FString ProjectDir;
    if (FindArgument(ArgC, ArgV, "ProjectDir", ProjectDir) && !ProjectDir.IsEmpty())
    {
        FPaths::SetProjectDir(ProjectDir);
    }
    FString Frames;
    if (FindArgument(ArgC, ArgV, "Frames", Frames))
    {
        FramesToRun = ParseFrames(Frames);
    }

    ProcessNewlyLoadedUObjects();
    GConfig->LoadProjectConfig(FPaths::ProjectConfigDir());
    return 0;
}

int32 FEngineLoop::Init()
{
    UGameEngine* GameEngine =
        NewObject<UGameEngine>(GetTransientPackage(), UGameEngine::StaticClass(), FName("GameEngine"));
    GEngine = GameEngine;
    GEngine->AddToRoot();
    GEngine->Init();

    World = UWorld::CreateWorld(GameWorldName());
    World->SetGameInstance(GameEngine->GameInstance);
    GEngine->SetGameWorld(World);
    if (!GameDefaultMapPath().IsEmpty())
    {
        FMapLoader::LoadMap(World, GameDefaultMapPath());
    }
    World->BeginPlay();
    return 0;
}

void FEngineLoop::Tick()
{
    GEngine->Tick(FixedDeltaSeconds);
}

void FEngineLoop::Exit()
{
    if (World)
    {
        World->DestroyWorld();
        GEngine->SetGameWorld(nullptr);
        World = nullptr;
        // The level's objects go with the level, while the engine that may still reference them is up.
        CollectGarbage();
    }
    for (const FOnScreenDebugMessage& Message : GEngine->GetOnScreenDebugMessages())
    {
        std::printf("%s\n", *Message.ScreenMessage);
    }
    GEngine->PreExit();
    GEngine->RemoveFromRoot();
    GEngine = nullptr;
    CollectGarbage();
    std::fflush(stdout);
}
