#include "Engine/GameEngine.h"

#include "Core/Config.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/GameInstance.h"

#include <memory>

IMPLEMENT_CLASS(UGameEngine, "/Script/Engine")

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
        if (Configured && Configured->IsChildOf(UGameInstance::StaticClass()) &&
            !Configured->HasAnyClassFlags(EClassFlags::Abstract) && Configured->GetClassConstructor())
        {
            InstanceClass = Configured;
        }
    }
    GameInstance = NewObject<UGameInstance>(this, InstanceClass, FName("GameInstance"));
    GameInstance->Init();
}

void UGameEngine::PreExit()
{
    if (GameInstance)
    {
        GameInstance->Shutdown();
        GameInstance = nullptr;
    }
    Super::PreExit();
}
