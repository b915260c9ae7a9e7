/*
 * Implements two console commands that empty arenas of their enemies. Both look up an arena
 * manager, take their targets from its Arenas or CurrentArena, and hand valid ones to
 * ClearArenaOf, which does the actual clearing.
 */
#include "Arena/ArenaCheatManager.h"

#include "Arena/Arena.h"
#include "Arena/ArenaManager.h"
#include "Characters/RPGCharacterBase.h"
#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/Timers/TimerManager.h"
#include "RPGPlayerControllerBase.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(UArenaCheatManager, VELLMOOR_PACKAGE)

void UArenaCheatManager::BindReflection(TClassBinder<UArenaCheatManager>& B)
{
    B.Within<ARPGPlayerControllerBase>();
    VM_FUNCTION(B, ClearAllArenas, EFunctionFlags::Exec);
    VM_FUNCTION(B, ClearArena, EFunctionFlags::Exec);
}

UArenaCheatManager::UArenaCheatManager(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UArenaCheatManager::~UArenaCheatManager() = default;

void UArenaCheatManager::ClearAllArenas()
{
    AArenaManager* Manager = FindArenaManager();
    if (!Manager)
    {
        return;
    }
    // A copy: clearing runs content, which may change the list.
    const TArray<AArena*> Arenas = Manager->Arenas;
    // Validity is tested inside the loop because content run by an earlier clear may have
    // destroyed a later arena.
    for (AArena* Arena : Arenas)
    {
        if (IsValid(Arena))
        {
            ClearArenaOf(Arena);
        }
    }
}

void UArenaCheatManager::ClearArena()
{
    AArenaManager* Manager = FindArenaManager();
    if (!Manager)
    {
        return;
    }
    AArena* Arena = Manager->CurrentArena;
    if (IsValid(Arena))
    {
        ClearArenaOf(Arena);
    }
}

AArenaManager* UArenaCheatManager::FindArenaManager() const
{
    TArray<AActor*> Managers;
    UGameplayStatics::GetAllActorsOfClass(this, AArenaManager::StaticClass(), Managers);
    return Managers.Num() > 0 ? Cast<AArenaManager>(Managers[0]) : nullptr;
}

void UArenaCheatManager::ClearArenaOf(AArena* Arena)
{
    // Timers go first; a spawn still pending would otherwise refill the arena after it was
    // cleared.
    Arena->GetWorldTimerManager().ClearAllTimersForObject(Arena);
    Arena->OnArenaCleared();
    // The list is taken after the event, so a character that content spawns inside the box in
    // response is destroyed too.
    const TArray<AActor*> Enemies = Arena->GetAllEnemiesInArena();
    for (AActor* Enemy : Enemies)
    {
        const ARPGCharacterBase* Character = Cast<ARPGCharacterBase>(Enemy);
        // Repeats the player test because GetAllEnemiesInArena is a native event whose content
        // override may return other actors.
        if (IsValid(Character) && !Character->bIsPlayer)
        {
            Enemy->Destroy();
        }
    }
}
