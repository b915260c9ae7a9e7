/*
 * Runs a world's life: creation, game mode, begin play, the frame tick, spawning and destroying
 * actors, and teardown. Ticks is one flat array sorted by each actor's spawn order, with an
 * actor's own entry ahead of its components'; AddTick and RemoveTick edit it, even while RunTicks
 * walks it, by adjusting TickPassIndex or leaving dead entries behind. ActorsVersion rises
 * whenever the actor list changes, which tells the cached places and class lists to rebuild.
 * CreateWorld roots the world, and it stays rooted until DestroyWorld.
 */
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
    // Tries the plain name, then the same text with number 2, 3 and so on until one is free. A
    // None name skips the search.
    for (int32 Suffix = 1; !Name.IsNone() && StaticFindObjectFast(nullptr, Package, Name); ++Suffix)
    {
        Name = FName(WorldName.GetPlainNameString(), Suffix + 1);
    }
    UWorld* World = NewObject<UWorld>(Package, UWorld::StaticClass(), Name);
    // The root reference keeps the world through garbage collections; DestroyWorld takes it off
    // again.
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
    // Nothing ticks again: drop the list now, so ending play does not take each tick off it one by one.
    Ticks.Empty();
    DeadTicks = 0;
    for (AActor* Actor : Snapshot)
    {
        if (IsValid(Actor))
        {
            Actor->RouteEndPlay(EEndPlayReason::Quit);
        }
    }
    // Set only after end play, so actors ending play still have a working world. From here on
    // spawning, listing ticks and ticking are refused.
    bIsTearingDown = true;
    for (AActor* Actor : Snapshot)
    {
        if (Actor)
        {
            Actor->MarkDestroyed();
        }
    }
    Actors.Empty();
    // End play ran with the world still accepting ticks, so entries may have been listed since the
    // first emptying.
    Ticks.Empty();
    DeadTicks = 0;
    AuthorityGameMode = nullptr;
    ++ActorsVersion;
    // Subsystems go after the actors, so end play can still reach them. Timers are cleared next,
    // including those set during either step.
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
    // Does nothing if StartPlay has already led here, as bBegunPlay is then set.
    NotifyBeginPlay();
}

bool UWorld::SetGameMode(UClass* GameModeClass)
{
    // A world takes one game mode: once set, later calls return false. A failed spawn leaves the
    // pointer null, so another try is possible.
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
    // Set before the loop, so an actor spawned by another's begin play is started by SpawnActor.
    // It is not in the snapshot, so it does not start twice.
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
    RunTicks(DeltaSeconds);
}

void UWorld::RunTicks(float DeltaSeconds)
{
    // TickPassIndex is -1 outside a pass, so it serves both as the cursor and as the guard against
    // a nested pass.
    checkf(TickPassIndex < 0, "%s ticked again from inside one of its ticks; tick the world from outside its frame",
           *GetName());
    // Actors spawned during the pass tick from the next frame: their orders are past this one.
    const uint32 PassLastOrder = LastActorOrder;
    AActor* Actor = nullptr;
    bool bActorPlays = false;
    uint64 ComponentsListedBy = 0;
    constexpr int32 Ahead = 8;
    for (TickPassIndex = 0; TickPassIndex < Ticks.Num(); ++TickPassIndex)
    {
        // The objects lie apart on the heap: ask for them a few entries ahead, so the waits overlap. Nothing is
        // freed during the pass (collections run between frames), so reading ahead is safe.
        if (TickPassIndex + Ahead < Ticks.Num())
        {
            const FRegisteredTick& Next = Ticks[TickPassIndex + Ahead];
            if (Next.Component)
            {
                __builtin_prefetch(Next.Component);
                __builtin_prefetch(&Next.Component->PrimaryComponentTick);
            }
            else if (Next.Actor)
            {
                __builtin_prefetch(Next.Actor);
                __builtin_prefetch(&Next.Actor->PrimaryActorTick);
            }
        }
        // A copy: a tick may list another and move the array.
        const FRegisteredTick Entry = Ticks[TickPassIndex];
        // Entries are sorted by order, so the first one past the limit ends the pass. If the last
        // order was 40 at the start, an actor spawned as 41 stops it here.
        if (Entry.ActorOrder > PassLastOrder)
        {
            break;
        }
        if (!Entry.Actor)
        {
            continue;
        }
        if (Entry.Actor != Actor)
        {
            // The actor's turn: whether it plays is settled now, for its own tick and its components'.
            Actor = Entry.Actor;
            bActorPlays = IsValid(Actor) && Actor->HasActorBegunPlay();
            if (!Entry.Component && bActorPlays && Actor->PrimaryActorTick.ShouldTick() &&
                !Actor->bActorIsBeingDestroyed)
            {
                Actor->Tick(DeltaSeconds);
            }
            // The components the actor has once its own tick is over tick this frame; those listed later wait.
            ComponentsListedBy = TickRegistrations;
            if (!Entry.Component)
            {
                continue;
            }
        }
        // The destroyed flag is read again, as an earlier component's tick may have destroyed the
        // actor. With ComponentsListedBy at 13, a component listed as 14 by another component's
        // tick waits for the next frame.
        if (!bActorPlays || Actor->bActorIsBeingDestroyed || Entry.Registration > ComponentsListedBy)
        {
            continue;
        }
        UActorComponent* Component = Entry.Component;
        if (IsValid(Component) && Component->HasBegunPlay() && Component->PrimaryComponentTick.ShouldTick())
        {
            Component->TickComponent(DeltaSeconds, LEVELTICK_All, &Component->PrimaryComponentTick);
        }
    }
    TickPassIndex = -1;
    // Compacts once over a quarter is dead: with 100 entries, 26 dead trigger it and 25 do not. It
    // must follow the pass, since it shifts indices.
    if (DeadTicks * 4 > Ticks.Num())
    {
        CompactTicks();
    }
}

// Binary search for the first entry whose order is not below the given one. For orders 3, 5, 5, 9,
// asking for 5 gives 1, 6 gives 3, and 10 gives 4, the end of the list.
int32 UWorld::FindTickBlock(uint32 ActorOrder) const
{
    int32 Low = 0;
    int32 High = Ticks.Num();
    while (Low < High)
    {
        const int32 Middle = Low + (High - Low) / 2;
        if (Ticks[Middle].ActorOrder < ActorOrder)
        {
            Low = Middle + 1;
        }
        else
        {
            High = Middle;
        }
    }
    return Low;
}

// Keeps each actor's entries together and in order. TickOrder 0 means SpawnActor has not numbered
// the actor yet, so nothing is listed for it.
void UWorld::AddTick(AActor* Actor, UActorComponent* Component)
{
    if (bIsTearingDown || !Actor || Actor->TickOrder == 0)
    {
        return;
    }
    const uint32 Order = Actor->TickOrder;
    // Spawn order is mostly the order ticks are listed in, so the new entry usually goes last.
    int32 First = Ticks.Num();
    // Walks back over the actor's own block at the tail: for orders 1, 2, 2 and a new 2, First
    // goes from 3 to 1. A higher order at the tail means an older actor, found by binary search.
    while (First > 0 && Ticks[First - 1].ActorOrder >= Order)
    {
        if (Ticks[First - 1].ActorOrder > Order)
        {
            First = FindTickBlock(Order);
            break;
        }
        --First;
    }
    int32 End = First;
    while (End < Ticks.Num() && Ticks[End].ActorOrder == Order)
    {
        ++End;
    }
    int32 At = First;
    if (Component)
    {
        // Among the actor's entries, after its own and before the components it holds after this one.
        At = End;
        const TArray<UActorComponent*>& Held = Actor->OwnedComponents;
        // A component missing from OwnedComponents gets INDEX_NONE and goes to the end of the
        // block.
        const int32 Place = Held.Find(Component);
        for (int32 Index = First; Index < End && Place != INDEX_NONE; ++Index)
        {
            const FRegisteredTick& Listed = Ticks[Index];
            if (Listed.Actor && Listed.Component && Held.Find(Listed.Component) > Place)
            {
                At = Index;
                break;
            }
        }
    }
    Ticks.Insert(FRegisteredTick{Actor, Component, ++TickRegistrations, Order}, At);
    // An insertion at or before the cursor pushes the running entry one place on. Following it,
    // say from 5 to 6, keeps that entry from running twice.
    if (TickPassIndex >= At)
    {
        ++TickPassIndex;
    }
}

void UWorld::RemoveTick(AActor* Actor, UActorComponent* Component)
{
    if (!Actor || Actor->TickOrder == 0)
    {
        return;
    }
    for (int32 Index = FindTickBlock(Actor->TickOrder);
         Index < Ticks.Num() && Ticks[Index].ActorOrder == Actor->TickOrder; ++Index)
    {
        FRegisteredTick& Listed = Ticks[Index];
        if (Listed.Actor == Actor && Listed.Component == Component)
        {
            // Only the actor is cleared: erasing would shift entries under a running pass, and the
            // kept ActorOrder leaves the array sorted for FindTickBlock.
            Listed.Actor = nullptr;
            ++DeadTicks;
            break;
        }
    }
    if (TickPassIndex < 0 && DeadTicks * 4 > Ticks.Num())
    {
        CompactTicks();
    }
}

void UWorld::CompactTicks()
{
    Ticks.RemoveAll([](const FRegisteredTick& Listed) { return Listed.Actor == nullptr; });
    DeadTicks = 0;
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
    // A taken name fails the spawn; no other name is tried, unlike in CreateWorld.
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
    // Must come before PostSpawnInitialize, since AddTick ignores actors with order 0. The first
    // actor gets 1.
    Actor->TickOrder = ++LastActorOrder;
    Actors.Add(Actor);
    ++ActorsVersion;
    Actor->PostSpawnInitialize();
    if (bBegunPlay && !Actor->IsActorBeingDestroyed())
    {
        Actor->DispatchBeginPlay();
    }
    // The actor may have been destroyed during its own initialization or begin play, in which case
    // the caller gets null.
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
    // Raised before the callbacks, so a nested DestroyActor on the same actor returns true at once
    // and RunTicks skips its remaining components.
    Actor->bActorIsBeingDestroyed = true;
    Actor->Destroyed();
    Actor->RouteEndPlay(EEndPlayReason::Destroyed);
    Actor->SetOwner(nullptr);
    // Removed only after end play, so the callbacks above still find the actor in the list.
    Actors.Remove(Actor);
    ++ActorsVersion;
    Actor->MarkDestroyed();
    return true;
}

const TArray<UWorld::FActorPlace>& UWorld::GetActorPlaces() const
{
    // The places hold raw actor pointers and copied locations, so a changed actor list, a moved
    // component or a garbage collection each makes them stale.
    if (ActorPlacesVersion == ActorsVersion && ActorPlacesEpoch == USceneComponent::GetTransformEpoch() &&
        ActorPlacesCollections == GetGarbageCollectionCount())
    {
        return ActorPlaces;
    }
    ActorPlaces.Reset();
    // The cache's grid stores indices into this array, so it must be dropped whenever the array is
    // refilled.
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

// The indices refer to GetActorPlaces, in ascending order, and are candidates only: the grid works
// by whole cells in X and Y, and may return every place. Callers must still test each location.
void UWorld::FindActorPlacesInBox(const FVector& Min, const FVector& Max, TArray<int32>& OutIndices) const
{
    QueryCache->FindPlacesInBox(GetActorPlaces(), Min, Max, OutIndices);
}

// The returned list belongs to the cache and is refilled by a later call once actors change. Copy
// it if the loop spawns or destroys actors.
const TArray<AActor*>& UWorld::GetActorsOfClass(UClass* Class) const
{
    static const TArray<AActor*> None;
    return Class ? QueryCache->GetActorsOfClass(Actors, ActorsVersion, Class) : None;
}

// A float loses fine steps as time grows: above 131072 seconds, neighbouring values are 1/64
// second apart.
float UWorld::GetTimeSeconds() const
{
    return static_cast<float>(TimerManager->GetTime());
}

UWorldSubsystem* UWorld::GetSubsystemBase(UClass* SubsystemClass) const
{
    // The cast holds because the constructor gave the collection UWorldSubsystem as its base type,
    // so nothing else is created in it.
    return static_cast<UWorldSubsystem*>(SubsystemCollection.GetSubsystemInternal(SubsystemClass));
}

void UWorld::AddReferencedObjects(FReferenceCollector& Collector)
{
    Super::AddReferencedObjects(Collector);
    SubsystemCollection.AddReferencedObjects(Collector);
    // The listed ticks need no reporting: an object's tick comes off the list before the object is destroyed, and
    // until then Actors and the actors' components hold it.
}

APlayerController* UWorld::GetFirstPlayerController() const
{
    // Spawn order decides which controller is first; those pending kill are passed over.
    for (AActor* Actor : GetActorsOfClass(APlayerController::StaticClass()))
    {
        if (IsValid(Actor))
        {
            return static_cast<APlayerController*>(Actor);
        }
    }
    return nullptr;
}
