/*
 * Ends the match once and keeps the user interface's navigation off while the game mode is in
 * play. GameOver and ResetLevel leave what happens next to script events; the only match state
 * kept here is the flag that HasMatchEnded reads. BeginPlay and EndPlay work as a pair on the
 * shared Slate configuration.
 */
#include "RPGGameModeBase.h"

#include "CoreUObject/Registration.h"
#include "Engine/Slate/SlateApplication.h"
#include "RPGGameStateBase.h"
#include "RPGPlayerControllerBase.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(ARPGGameModeBase, VELLMOOR_PACKAGE)

void ARPGGameModeBase::BindReflection(TClassBinder<ARPGGameModeBase>& B)
{
    VM_PROPERTY(B, bGameOver, EPropertyFlags::BlueprintReadOnlyAccess | EPropertyFlags::Protected);
    VM_FUNCTION(B, GameOver, EFunctionFlags::BlueprintCallable | EFunctionFlags::Virtual | EFunctionFlags::Public);
    VM_SCRIPT_EVENT(B, K2_OnGameOver, EFunctionFlags::Protected);
    VM_SCRIPT_EVENT(B, K2_DoRestart, EFunctionFlags::Protected);
}

ARPGGameModeBase::ARPGGameModeBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    GameStateClass = ARPGGameStateBase::StaticClass();
    PlayerControllerClass = ARPGPlayerControllerBase::StaticClass();
}

void ARPGGameModeBase::GameOver()
{
    if (bGameOver)
    {
        return;
    }
    K2_OnGameOver();
    bGameOver = true;
}

void ARPGGameModeBase::BeginPlay()
{
    Super::BeginPlay();
    // Without this, tab, arrow keys and the analog stick could move widget focus while they are in
    // use for play.
    SetNavigationEnabled(false);
}

void ARPGGameModeBase::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    Super::EndPlay(EndPlayReason);
    SetNavigationEnabled(true);
}

bool ARPGGameModeBase::HasMatchEnded() const
{
    return bGameOver;
}

void ARPGGameModeBase::ResetLevel()
{
    K2_DoRestart();
}

void ARPGGameModeBase::K2_OnGameOver()
{
    VM_RAISE_EVENT(K2_OnGameOver);
}

void ARPGGameModeBase::K2_DoRestart()
{
    VM_RAISE_EVENT(K2_DoRestart);
}

void ARPGGameModeBase::SetNavigationEnabled(bool bEnabled)
{
    // The configuration is edited in place and belongs to the Slate application, not to this game
    // mode, so the change outlasts the game mode until EndPlay sets the switches again.
    FNavigationConfig& Navigation = FSlateApplication::Get().GetNavigationConfig();
    Navigation.bAnalogNavigation = bEnabled;
    Navigation.bKeyNavigation = bEnabled;
    Navigation.bTabNavigation = bEnabled;
}
