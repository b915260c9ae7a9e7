#include "Engine/World/World.h"

#include "Engine/GameFramework/GameInstance.h"

#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Application/Engine.h"
#include "Engine/Components/SceneComponent.h"
#include "Engine/GameFramework/Actor.h"
#include "Engine/GameFramework/GameModeBase.h"
#include "Engine/GameFramework/PlayerController.h"
#include "Engine/Timers/TimerManager.h"
#include "Engine/World/WorldSubsystem.h"
#include "World/WorldQueryCache.h"

IMPLEMENT_CLASS(UWorld, "/Script/Engine")

void UWorld::BindReflection(TClassBinder<UWorld>& B)
{
    VM_PROPERTY(B, Actors, EPropertyFlags::Transient);
    VM_PROPERTY(B, OwningGameInstance, EPropertyFlags::Transient);
    VM_PROPERTY(B, AuthorityGameMode, EPropertyFlags::Transient);
    VM_PROPERTY(B, GameModeOverride, EPropertyFlags::Transient);
    VM_PROPERTY(B, DeltaTimeSeconds, EPropertyFlags::Transient);
    VM_FUNCTION(B, GetTimeSeconds, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, GetDeltaSeconds, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
}

UWorld::UWorld(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
    , TimerManager(std::make_unique<FTimerManager>())
    , QueryCache(std::make_unique<FWorldQueryCache>())
    , SubsystemCollection(UWorldSubsystem::StaticClass())
{
}

UWorld::~UWorld() = default;

UWorld* UWorld::CreateWorld(FName WorldName)
{
    UPackage* Package = GetTransientPackage();
    FName Name = WorldName;
    for (int32 Suffix = 1; !Name.IsNone() && StaticFindObjectFast(nullptr, Package, Name); ++Suffix)
    {
        Name = FName(WorldName.GetPlainNameString(), Suffix + 1);
    }
    UWorld* World = NewObject<UWorld>(Package, UWorld::StaticClass(), Name);
    World->AddToRoot();
    World->SubsystemCollection.Initialize(World);
    return World;
}

void UWorld::DestroyWorld()
{
    if (bIsTearingDown)
    {
        return;
    }
    const TArray<AActor*> Snapshot = Actors;
    for (AActor* Actor : Snapshot)
    {
        if (IsValid(Actor))
        {
            Actor->RouteEndPlay(EEndPlayReason::Quit);
        }
    }
    bIsTearingDown = true;
    for (AActor* Actor : Snapshot)
    {
        if (Actor)
        {
            Actor->MarkDestroyed();
        }
    }
    Actors.Empty();
    AuthorityGameMode = nullptr;
    ++ActorsVersion;
    SubsystemCollection.Deinitialize();
    TimerManager->ClearAllTimers();
    bBegunPlay = false;
    RemoveFromRoot();
    MarkPendingKill();
}

void UWorld::BeginPlay()
{
    if (bBegunPlay || bIsTearingDown)
    {
        return;
    }
    if (IsValid(AuthorityGameMode))
    {
        AuthorityGameMode->StartPlay();
    }
    NotifyBeginPlay();
}

bool UWorld::SetGameMode(UClass* GameModeClass)
{
    if (AuthorityGameMode || bIsTearingDown || !GameModeClass ||
        !GameModeClass->IsChildOf(AGameModeBase::StaticClass()))
    {
        return false;
    }
    AuthorityGameMode = SpawnActor<AGameModeBase>(GameModeClass);
    if (AuthorityGameMode && GEngine)
    {
        GEngine->LogMessage("LogWorld", FString::Printf("%s plays under the game mode %s", *GetName(),
                                                        *AuthorityGameMode->GetClass()->GetName()));
    }
    return AuthorityGameMode != nullptr;
}

APlayerController* UWorld::SpawnPlayActor(UPlayer* Player)
{
    if (!IsValid(AuthorityGameMode))
    {
        return nullptr;
    }
    APlayerController* Controller = AuthorityGameMode->Login(Player);
    if (Controller)
    {
        AuthorityGameMode->PostLogin(Controller);
    }
    return Controller;
}

void UWorld::NotifyBeginPlay()
{
    if (bBegunPlay || bIsTearingDown)
    {
        return;
    }
    bBegunPlay = true;
    const TArray<AActor*> Snapshot = Actors;
    for (AActor* Actor : Snapshot)
    {
        if (IsValid(Actor))
        {
            Actor->DispatchBeginPlay();
        }
    }
}

void UWorld::Tick(float DeltaSeconds)
{
    if (bIsTearingDown)
    {
        return;
    }
    ++FrameCount;
    DeltaTimeSeconds = DeltaSeconds;
    TimerManager->Tick(DeltaSeconds);
    const TArray<AActor*> Snapshot = Actors;
    // An actor, its list of components and the components lie apart on the heap. They are asked for in stages a
    // few actors ahead (the actor, then its list, then its components), so the waits of several actors overlap.
    // An object's flags and its tick state may lie in different cache lines, so both are asked for. Nothing is
    // freed during the pass (collections run between frames), so reading ahead is safe.
    const int32 NumActors = Snapshot.Num();
    for (int32 Index = 0; Index < NumActors; ++Index)
    {
        if (const AActor* Ahead = Index + 8 < NumActors ? Snapshot[Index + 8] : nullptr)
        {
            __builtin_prefetch(Ahead);
            __builtin_prefetch(&Ahead->GetComponents());
        }
        if (const AActor* Ahead = Index + 4 < NumActors ? Snapshot[Index + 4] : nullptr)
        {
            __builtin_prefetch(Ahead->GetComponents().GetData());
        }
        if (const AActor* Ahead = Index + 2 < NumActors ? Snapshot[Index + 2] : nullptr)
        {
            for (const UActorComponent* Component : Ahead->GetComponents())
            {
                __builtin_prefetch(Component);
                __builtin_prefetch(&Component->PrimaryComponentTick);
            }
        }
        AActor* Actor = Snapshot[Index];
        if (IsValid(Actor) && Actor->HasActorBegunPlay())
        {
            Actor->TickActorAndComponents(DeltaSeconds);
        }
    }
}

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation,
                           const FActorSpawnParameters& SpawnParameters)
{
    if (!Class || !Class->IsChildOf(AActor::StaticClass()) || bIsTearingDown)
    {
        return nullptr;
    }
    if (Class->HasAnyClassFlags(EClassFlags::Abstract) || !Class->GetClassConstructor())
    {
        return nullptr;
    }
    if (!SpawnParameters.Name.IsNone() && StaticFindObjectFast(nullptr, this, SpawnParameters.Name))
    {
        return nullptr;
    }
    AActor* Actor = NewObject<AActor>(this, Class, SpawnParameters.Name, SpawnParameters.ObjectFlags);
    if (USceneComponent* Root = Actor->GetRootComponent())
    {
        Root->SetWorldLocationAndRotation(Location ? *Location : FVector::ZeroVector,
                                          Rotation ? *Rotation : FRotator::ZeroRotator);
    }
    if (SpawnParameters.Owner)
    {
        Actor->SetOwner(SpawnParameters.Owner);
    }
    Actor->SetInstigator(SpawnParameters.Instigator);
    Actors.Add(Actor);
    ++ActorsVersion;
    Actor->PostSpawnInitialize();
    if (bBegunPlay && !Actor->IsActorBeingDestroyed())
    {
        Actor->DispatchBeginPlay();
    }
    return IsValid(Actor) ? Actor : nullptr;
}

bool UWorld::DestroyActor(AActor* Actor, bool, bool)
{
    if (!Actor)
    {
        return false;
    }
    if (Actor->bActorIsBeingDestroyed || Actor->IsPendingKill())
    {
        return true;
    }
    checkf(Actor->GetWorld() == this, "%s is destroyed through a world it does not belong to; call its Destroy",
           *Actor->GetName());
    Actor->bActorIsBeingDestroyed = true;
    Actor->Destroyed();
    Actor->RouteEndPlay(EEndPlayReason::Destroyed);
    Actor->SetOwner(nullptr);
    Actors.Remove(Actor);
    ++ActorsVersion;
    Actor->MarkDestroyed();
    return true;
}

const TArray<UWorld::FActorPlace>& UWorld::GetActorPlaces() const
{
    if (ActorPlacesVersion == ActorsVersion && ActorPlacesEpoch == USceneComponent::GetTransformEpoch() &&
        ActorPlacesCollections == GetGarbageCollectionCount())
    {
        return ActorPlaces;
    }
    ActorPlaces.Reset();
    QueryCache->NotePlacesChanged();
    for (AActor* Actor : Actors)
    {
        if (const USceneComponent* Root = Actor ? Actor->GetRootComponent() : nullptr)
        {
            ActorPlaces.Add(FActorPlace{Actor, Root->GetComponentLocation()});
        }
    }
    ActorPlacesVersion = ActorsVersion;
    ActorPlacesEpoch = USceneComponent::GetTransformEpoch();
    ActorPlacesCollections = GetGarbageCollectionCount();
    return ActorPlaces;
}

void UWorld::FindActorPlacesInBox(const FVector& Min, const FVector& Max, TArray<int32>& OutIndices) const
{
    QueryCache->FindPlacesInBox(GetActorPlaces(), Min, Max, OutIndices);
}

const TArray<AActor*>& UWorld::GetActorsOfClass(UClass* Class) const
{
    static const TArray<AActor*> None;
    return Class ? QueryCache->GetActorsOfClass(Actors, ActorsVersion, Class) : None;
}

float UWorld::GetTimeSeconds() const
{
    return static_cast<float>(TimerManager->GetTime());
}

UWorldSubsystem* UWorld::GetSubsystemBase(UClass* SubsystemClass) const
{
    return static_cast<UWorldSubsystem*>(SubsystemCollection.GetSubsystemInternal(SubsystemClass));
}

void UWorld::AddReferencedObjects(FReferenceCollector& Collector)
{
    Super::AddReferencedObjects(Collector);
    SubsystemCollection.AddReferencedObjects(Collector);
}

APlayerController* UWorld::GetFirstPlayerController() const
{
    for (AActor* Actor : GetActorsOfClass(APlayerController::StaticClass()))
    {
        if (IsValid(Actor))
        {
            return static_cast<APlayerController*>(Actor);
        }
    }
    return nullptr;
}
