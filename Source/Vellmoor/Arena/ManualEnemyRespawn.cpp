/*
 * Keeps a list of characters found at begin-play and, on request, spawns one actor for each that
 * is dead or already flagged. The list is used up by the first EnemyRespawn, and native code does
 * not refill it, so a second call finds nothing unless content has written FoundEnemies.
 */
#include "Arena/ManualEnemyRespawn.h"

#include "Characters/RPGCharacterBase.h"
#include "CoreUObject/Registration.h"
#include "Engine/Application/Engine.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/World/World.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(AManualEnemyRespawn, VELLMOOR_PACKAGE)

namespace
{
constexpr float MessageSeconds = 15.0f;

void ShowMessage(const FColor& Color, const FString& Text)
{
    if (GEngine)
    {
        // Key -1 adds a new line instead of replacing an earlier message.
        GEngine->AddOnScreenDebugMessage(-1, MessageSeconds, Color, Text);
    }
}
} // namespace

AManualEnemyRespawn::AManualEnemyRespawn(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = true;
}

void AManualEnemyRespawn::BindReflection(TClassBinder<AManualEnemyRespawn>& Binder)
{
    VM_PROPERTY(Binder, FoundEnemies, EPropertyFlags::BlueprintReadWrite);

    constexpr EFunctionFlags Callable = EFunctionFlags::BlueprintCallable | EFunctionFlags::Public;
    VM_FUNCTION(Binder, EnemyRespawn, Callable);
    VM_FUNCTION(Binder, EnemyStatusReport, Callable);
}

void AManualEnemyRespawn::BeginPlay()
{
    Super::BeginPlay();
    // A snapshot: characters spawned after this point are not in the list.
    UGameplayStatics::GetAllActorsOfClass(GetWorld(), ARPGCharacterBase::StaticClass(), FoundEnemies);
    ShowMessage(FColor::Yellow, TEXT("sdjfhjsdhfs"));
}

void AManualEnemyRespawn::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
}

void AManualEnemyRespawn::EnemyRespawn()
{
    ShowMessage(FColor::Red, FString::FromInt(FoundEnemies.Num()));

    FActorSpawnParameters SpawnParameters;
    // Spawning must not depend on free space, as something may already stand at the spot.
    SpawnParameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;

    for (int32 Index = 0; Index < FoundEnemies.Num(); ++Index)
    {
        ARPGCharacterBase* Character = Cast<ARPGCharacterBase>(FoundEnemies[Index]);
        // Skips null entries, other actor types and characters destroyed since begin-play.
        if (!IsValid(Character))
        {
            continue;
        }
        // A character without an attribute set reports health 1, so it is not flagged here.
        if (Character->GetHealth() == 0.0f)
        {
            Character->bMarkedForRespawn = true;
        }
        // Tests the flag, not the health, so a character flagged earlier still counts after
        // regaining health.
        if (!Character->bMarkedForRespawn)
        {
            continue;
        }
        const FRotator Rotation = Character->GetActorRotation();
        const FVector& Location = Character->InitialLocation;
        AActor* Spawned = GetWorld()->SpawnActor(AActor::StaticClass(), &Location, &Rotation, SpawnParameters);
        ShowMessage(FColor::Red, FString::Printf("X=%3.3f Y=%3.3f Z=%3.3f", Location.X, Location.Y, Location.Z));
        if (Spawned)
        {
            ShowMessage(FColor::Red, Spawned->GetName());
        }
    }

    FoundEnemies.Empty();
}

void AManualEnemyRespawn::EnemyStatusReport() {}
