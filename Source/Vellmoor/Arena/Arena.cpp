/*
 * Spawns groups of enemies on timers and reports who is inside the arena's box. BeginPlay makes
 * the timer slots of each EnemyType entry, and must run before SpawnStart, which fills them. From
 * there each entry goes through SpawnEnemies or SpawnEnemiesWithRadius to ArmSpawnTimer, and each
 * timer later calls Spawn, which raises the success event. OnArenaStart's native body begins this
 * and OnArenaReset's cancels what is still pending. Most public events only raise themselves by
 * reflection, so that content can override the _Implementation bodies.
 */
#include "Arena/Arena.h"

#include "Characters/RPGCharacterBase.h"
#include "CoreUObject/Registration.h"
#include "Engine/Components/BillboardComponent.h"
#include "Engine/Components/BoxComponent.h"
#include "Engine/Components/CapsuleComponent.h"
#include "Engine/Application/Engine.h"
#include "Engine/Collision/HitResult.h"
#include "Engine/World/World.h"
#include "Vellmoor.h"

#include <cmath>
#include <cstdlib>
#include <limits>

IMPLEMENT_CLASS(AArena, VELLMOOR_PACKAGE)

namespace
{
/** 2 / 32767 in single precision: scales a rand() value to [0, 2]. */
constexpr float RandToUnitRange = 6.1037019e-05f;
/** 1 / pi in single precision. */
constexpr float InversePi = 0.31830987f;
/** Every spawn waits this long at least, so a zero delay still arms a timer. */
constexpr float MinimumSpawnDelay = 0.1f;

void ShowMessage(float Seconds, const FString& Message)
{
    // Without an engine object there is no screen to write to, and the message is dropped. Key -1
    // adds a new line instead of replacing an earlier one.
    if (GEngine != nullptr)
    {
        GEngine->AddOnScreenDebugMessage(-1, Seconds, FColor::Red, Message);
    }
}

/** One step of the random walk: uniform in [-SpawnRadius, +SpawnRadius], from the next rand() value. */
float RandomStep(float SpawnRadius)
{
    // The mask keeps 15 bits, so the draw stays within 0 to 32767 even where RAND_MAX is larger.
    // With a radius of 100, a draw of 0 gives -100 and 32767 gives about +100.
    const float Draw = static_cast<float>(std::rand() & 0x7FFF);
    return Draw * SpawnRadius * RandToUnitRange - SpawnRadius;
}
} // namespace

void AArena::BindReflection(TClassBinder<AArena>& B)
{
    constexpr EPropertyFlags ScriptComponent = EPropertyFlags::BlueprintReadWrite | EPropertyFlags::Instanced;
    constexpr EPropertyFlags Editable = EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite;
    VM_PROPERTY(B, SceneComponent, EPropertyFlags::Instanced);
    VM_PROPERTY(B, BoxComponent, ScriptComponent);
    VM_PROPERTY(B, BillboardComponent, ScriptComponent);
    VM_PROPERTY(B, EnemyType, Editable);
    VM_PROPERTY(B, InitialSpawnDelayTime, Editable);
    VM_PROPERTY(B, bSpawnEnemies, EPropertyFlags::BlueprintReadWrite);
    VM_PROPERTY(B, EnemiesInArena, EPropertyFlags::BlueprintReadWrite);

    // A native event pairs with an _Implementation body in this file; a script event has none and
    // is left to content. The quoted names are the parameters, in the order of the signature.
    VM_NATIVE_EVENT(B, CheckArenaEnemiesAlive, EFunctionFlags::None);
    VM_NATIVE_EVENT(B, GetAllEnemiesInArena, EFunctionFlags::None);
    VM_SCRIPT_EVENT(B, OnArenaCleared, EFunctionFlags::None);
    VM_NATIVE_EVENT(B, OnArenaReset, EFunctionFlags::None);
    VM_NATIVE_EVENT(B, OnArenaStart, EFunctionFlags::None);
    VM_NATIVE_EVENT(B, OnOverlapBegin, EFunctionFlags::None, "OverlappedComponent", "OtherActor", "OtherComponent",
                    "OtherBodyIndex", "bFromSweep", "SweepResult");
    VM_NATIVE_EVENT(B, OnOverlapEnd, EFunctionFlags::None, "OverlappedComponent", "OtherActor", "OtherComponent",
                    "OtherBodyIndex");
    VM_SCRIPT_EVENT(B, OnSpawnSucceed_Implementation, EFunctionFlags::None, "SpawnLocation", "SpawnRotation", "Type");
    VM_FUNCTION(B, Spawn, EFunctionFlags::None, "SpawnLocation", "SpawnRotation", "Type");
    VM_FUNCTION(B, SpawnEnemies, EFunctionFlags::None, "EnemyStruct");
    VM_FUNCTION(B, SpawnEnemiesWithRadius, EFunctionFlags::None, "EnemyStruct");
    VM_FUNCTION(B, SpawnStart, EFunctionFlags::None);
}

AArena::AArena(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.bStartWithTickEnabled = true;

    SceneComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
    // The root is set first because the box and the billboard attach to it.
    RootComponent = SceneComponent;
    BoxComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxCollision"));
    BoxComponent->SetupAttachment(RootComponent);
    BillboardComponent = CreateDefaultSubobject<UBillboardComponent>(TEXT("BillboardComponent"));
    BillboardComponent->SetupAttachment(RootComponent);
}

AArena::~AArena() = default;

void AArena::BeginPlay()
{
    Super::BeginPlay();

    if (BoxComponent != nullptr)
    {
        // Dynamic delegates find their function by name, so these names must match the events
        // registered in BindReflection. AddUnique keeps a repeated binding from calling the
        // handler twice.
        BoxComponent->OnComponentBeginOverlap.AddUniqueDynamic(this, FName("OnOverlapBegin"));
        BoxComponent->OnComponentEndOverlap.AddUniqueDynamic(this, FName("OnOverlapEnd"));
    }

    for (FEnemyStruct& Entry : EnemyType)
    {
        const int32 NumberOfEnemies = Entry.SpawnInfo.NumberOfEnemies;
        // A negative count gets no slots rather than a nonsensical array size.
        for (int32 Slot = 0; Slot < NumberOfEnemies; ++Slot)
        {
            // Delegates and handles are parallel arrays: slot i of both belongs to the same enemy.
            Entry.ArrayHandleStruct.TimerDelegates.Add(FTimerDelegate());
        }
        for (int32 Slot = 0; Slot < NumberOfEnemies; ++Slot)
        {
            Entry.ArrayHandleStruct.THandle.Add(FTimerHandle());
        }
        // Count times gap plus the initial delay: 5 enemies 2 seconds apart with an initial delay
        // of 3 give 13.
        Entry.SpawnInfo.InRate =
            static_cast<float>(NumberOfEnemies) * Entry.SpawnInfo.TimeBetweenSpawns + InitialSpawnDelayTime;
    }
}

void AArena::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (!bSpawnEnemies)
    {
        // The native body on purpose: the tick never runs a content override of the event.
        CheckArenaEnemiesAlive_Implementation();
    }
}

void AArena::CheckArenaEnemiesAlive()
{
    VM_RAISE_EVENT(CheckArenaEnemiesAlive);
}

TArray<AActor*> AArena::GetAllEnemiesInArena()
{
    return VM_RAISE_EVENT(GetAllEnemiesInArena);
}

void AArena::OnArenaCleared()
{
    VM_RAISE_EVENT(OnArenaCleared);
}

void AArena::OnArenaReset()
{
    VM_RAISE_EVENT(OnArenaReset);
}

void AArena::OnArenaStart()
{
    VM_RAISE_EVENT(OnArenaStart);
}

void AArena::OnOverlapBegin(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
                            UPrimitiveComponent* OtherComponent, int32 OtherBodyIndex, bool bFromSweep,
                            const FHitResult& SweepResult)
{
    VM_RAISE_EVENT(OnOverlapBegin, OverlappedComponent, OtherActor, OtherComponent, OtherBodyIndex, bFromSweep,
                   SweepResult);
}

void AArena::OnOverlapEnd(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
                          UPrimitiveComponent* OtherComponent, int32 OtherBodyIndex)
{
    VM_RAISE_EVENT(OnOverlapEnd, OverlappedComponent, OtherActor, OtherComponent, OtherBodyIndex);
}

// Despite its suffix this raises the event and is not a native body; content supplies the reaction
// to a spawn.
void AArena::OnSpawnSucceed_Implementation(FVector SpawnLocation, FRotator SpawnRotation, TSubclassOf<ACharacter> Type)
{
    VM_RAISE_EVENT(OnSpawnSucceed_Implementation, SpawnLocation, SpawnRotation, Type);
}

void AArena::CheckArenaEnemiesAlive_Implementation() {}

TArray<AActor*> AArena::GetAllEnemiesInArena_Implementation()
{
    TArray<AActor*> Enemies;
    if (BoxComponent == nullptr)
    {
        return Enemies;
    }
    // The class filter is what makes the static_cast in the next step valid; removing it would let
    // other actors reach that cast.
    BoxComponent->GetOverlappingActors(Enemies, ARPGCharacterBase::StaticClass());
    Enemies.RemoveAll([](AActor* Actor) { return static_cast<ARPGCharacterBase*>(Actor)->bIsPlayer; });
    return Enemies;
}

void AArena::OnArenaReset_Implementation()
{
    if (GetWorld() != nullptr)
    {
        // Drops the spawns still waiting. Enemies already spawned stay, and the slots remain, so a
        // later SpawnStart can arm them again.
        GetWorldTimerManager().ClearAllTimersForObject(this);
    }
}

void AArena::OnArenaStart_Implementation()
{
    SpawnStart();
}

void AArena::OnOverlapBegin_Implementation(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool,
                                           const FHitResult&)
{
}

void AArena::OnOverlapEnd_Implementation(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32) {}

// Chooses a spawn pattern per entry: a radius of exactly 0 spawns enemies one after another at the
// reference point, any other radius scatters them. An entry that does not fit ends the whole loop,
// so later entries are not started, while timers armed for earlier ones keep running.
void AArena::SpawnStart()
{
    for (FEnemyStruct& Entry : EnemyType)
    {
        if (Entry.SpawnInfo.SpawnRadius == 0.0f)
        {
            SpawnEnemies(Entry);
            continue;
        }
        const float Capacity = ComputeRadiusCapacity(Entry);
        // The capacity is compared unrounded: 9.47 admits 9 enemies and refuses 10.
        if (Capacity >= static_cast<float>(Entry.SpawnInfo.NumberOfEnemies))
        {
            SpawnEnemiesWithRadius(Entry);
            continue;
        }
        ShowMessage(5.0f, FString::Printf("NUMBER OF ENEMIES ALLOWED: %f", Capacity));
        ShowMessage(2.0f, FString("SPAWN RADIUS IS TOO SMALL. STOP CRASHING THE GAME :MADGE: !"));
        return;
    }
}

// Estimates how many capsules fit, from the angle whose sine is capsule radius / (spawn radius -
// capsule radius). With a capsule of 50 and a radius of 200 the ratio is 50 / 150 = 0.333, the
// angle 19.47 degrees, floored to 19, and the capacity 180 / 19 = 9.47.
float AArena::ComputeRadiusCapacity(const FEnemyStruct& EnemyStruct)
{
    // An entry without a character class has no capsule to make room for.
    float CapsuleRadius = 0.0f;
    // No enemy exists yet, so the size is read from the class default object.
    if (const ACharacter* Default = EnemyStruct.Enemy.GetDefaultObject())
    {
        if (const UCapsuleComponent* Capsule = Default->GetCapsuleComponent())
        {
            CapsuleRadius = Capsule->GetScaledCapsuleRadius();
        }
    }

    const float SpawnRadius = EnemyStruct.SpawnInfo.SpawnRadius;
    float Ratio = CapsuleRadius / (SpawnRadius - CapsuleRadius);
    // asinf is defined only from -1 to 1. A spawn radius slightly below the capsule radius gives a
    // large negative ratio, and equal radii give infinity; both are clamped, which leaves a
    // capacity of about 2. NaN needs its own test because it fails every comparison.
    if (Ratio < -1.0f || std::isnan(Ratio))
    {
        Ratio = -1.0f;
    }
    else
    {
        Ratio = FMath::Min(Ratio, 1.0f);
    }
    const float Degrees = std::fabs(asinf(Ratio) * 180.0f) * InversePi;
    const float Angle = std::floor(Degrees);
    // An angle under one degree floors to 0 and counts as unlimited room, which also avoids
    // dividing by zero. A capsule of 50 in a radius of 3000 gives 0.97 degrees, and a capsule
    // radius of 0 gives 0.
    return Angle == 0.0f ? std::numeric_limits<float>::infinity() : 180.0f / Angle;
}

bool AArena::GetSpawnReference(const FEnemyStruct& EnemyStruct, FVector& OutLocation, FRotator& OutRotation)
{
    const AActor* Reference = EnemyStruct.SpawnInfo.SpawnLocationObjectRef;
    if (Reference == nullptr)
    {
        ShowMessage(2.0f, FString("NO SPAWN LOCATION OBJECT REF SELECTED"));
        return false;
    }
    // The transform is read when the timers are armed, so moving the reference actor afterwards
    // does not move spawns already waiting. On failure the outputs are left untouched.
    OutLocation = Reference->GetActorLocation();
    OutRotation = Reference->GetActorRotation();
    return true;
}

void AArena::SpawnEnemies(FEnemyStruct& EnemyStruct)
{
    const FSpawnInfo& Info = EnemyStruct.SpawnInfo;
    if (Info.NumberOfEnemies <= 0)
    {
        return;
    }
    FVector Location;
    FRotator Rotation;
    if (!GetSpawnReference(EnemyStruct, Location, Rotation))
    {
        return;
    }
    FArrayHandleStruct& Timers = EnemyStruct.ArrayHandleStruct;
    // The smaller size bounds the loop, so an index is valid in both arrays. Before begin-play
    // both are empty and nothing is armed.
    const int32 Slots = FMath::Min(Timers.TimerDelegates.Num(), Timers.THandle.Num());
    for (int32 Index = 0; Index < Slots; ++Index)
    {
        // Spaces the spawns out: with a gap of 2 and a delay of 1, the first three fire after 1.1,
        // 3.1 and 5.1 seconds.
        const float Rate = static_cast<float>(Index) * Info.TimeBetweenSpawns + MinimumSpawnDelay + Info.SpawnDelay;
        ArmSpawnTimer(Timers, Index, Rate, Location, Rotation, EnemyStruct.Enemy);
    }
}

void AArena::SpawnEnemiesWithRadius(FEnemyStruct& EnemyStruct)
{
    const FSpawnInfo& Info = EnemyStruct.SpawnInfo;
    if (Info.NumberOfEnemies <= 0)
    {
        return;
    }
    FVector Location;
    FRotator Rotation;
    if (!GetSpawnReference(EnemyStruct, Location, Rotation))
    {
        return;
    }
    FArrayHandleStruct& Timers = EnemyStruct.ArrayHandleStruct;
    // A count raised after begin-play has no slots beyond those begin-play made; those enemies are not armed.
    const int32 Slots = FMath::Min(Info.NumberOfEnemies, FMath::Min(Timers.TimerDelegates.Num(), Timers.THandle.Num()));
    float X = Location.X;
    float Y = Location.Y;
    const float Z = Location.Z;
    for (int32 Index = 0; Index < Slots; ++Index)
    {
        // Each step starts from the previous enemy's position, not from the reference. With a
        // radius of 100 the third enemy can be up to 300 away on each axis. Height never changes.
        X = X + RandomStep(Info.SpawnRadius);
        Y = Y + RandomStep(Info.SpawnRadius);
        // All enemies of the entry share one delay; TimeBetweenSpawns plays no part here.
        ArmSpawnTimer(Timers, Index, Info.SpawnDelay + MinimumSpawnDelay, FVector(X, Y, Z), Rotation,
                      EnemyStruct.Enemy);
    }
}

void AArena::ArmSpawnTimer(FArrayHandleStruct& Timers, int32 Index, float Rate, const FVector& SpawnLocation,
                           const FRotator& SpawnRotation, TSubclassOf<ACharacter> Type)
{
    // The location, rotation and class are bound into the delegate, so the timer needs nothing
    // from the entry when it fires.
    Timers.TimerDelegates[Index] =
        FTimerDelegate::CreateUObject(this, &AArena::Spawn, SpawnLocation, SpawnRotation, Type);
    // The timer fires once. Its handle stays in the slot, so arming the same slot again replaces a
    // pending timer instead of adding a second.
    GetWorldTimerManager().SetTimer(Timers.THandle[Index], Timers.TimerDelegates[Index], Rate, false);
}

void AArena::Spawn(FVector SpawnLocation, FRotator SpawnRotation, TSubclassOf<ACharacter> Type)
{
    UWorld* World = GetWorld();
    // SpawnActor returns null when it cannot place the actor; the success event is then not raised
    // and the spawn is not retried.
    if (World != nullptr && World->SpawnActor(Type, &SpawnLocation, &SpawnRotation) != nullptr)
    {
        OnSpawnSucceed_Implementation(SpawnLocation, SpawnRotation, Type);
    }
}
