/*
 * Gathers the world's arenas into a list that the arena console commands work from. The list is
 * built in BeginPlay, so it is incomplete before then.
 */
#include "Arena/ArenaManager.h"

#include "Arena/Arena.h"
#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(AArenaManager, VELLMOOR_PACKAGE)

void AArenaManager::BindReflection(TClassBinder<AArenaManager>& B)
{
    VM_PROPERTY(B, Arenas, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_PROPERTY(B, CurrentArena, EPropertyFlags::BlueprintReadWrite);
}

AArenaManager::AArenaManager(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = true;
}

AArenaManager::~AArenaManager()
{
    // Drops the list of pointers; the arenas themselves are not destroyed.
    Arenas.Empty();
}

void AArenaManager::BeginPlay()
{
    Super::BeginPlay();
    TArray<AActor*> Found;
    UGameplayStatics::GetAllActorsOfClass(this, AArena::StaticClass(), Found);
    for (AActor* Actor : Found)
    {
        if (AArena* Arena = Cast<AArena>(Actor))
        {
            // Appended without a duplicate test, so ClearAllArenas visits an arena twice when the
            // editor had already listed it.
            Arenas.Add(Arena);
        }
    }
}

void AArenaManager::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
}
