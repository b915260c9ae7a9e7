/*
 * Implements an actor's life cycle, its transform and its ownership of components.
 * PostSpawnInitialize registers the components, DispatchBeginPlay starts ticking and play,
 * RouteEndPlay undoes both, and MarkDestroyed retires the components and then the actor. Flags
 * guard these steps against running twice. The actor stores no transform of its own: the transform
 * calls go to RootComponent. Changes to the root or to the component list are also reported to
 * code that caches such data.
 */
#include "Engine/GameFramework/Actor.h"

#include "CoreUObject/Registration.h"
#include "CoreUObject/Replication.h"
#include "Engine/Components/ActorComponent.h"
#include "Engine/Components/InputComponent.h"
#include "Engine/Components/SceneComponent.h"
#include "Engine/GameFramework/Pawn.h"
#include "Engine/Timers/TimerManager.h"
#include "Engine/World/World.h"
#include "World/WorldQueryCache.h"

IMPLEMENT_CLASS(AActor, "/Script/Engine")

void AActor::BindReflection(TClassBinder<AActor>& B)
{
    B.Config("Engine");
    VM_PROPERTY(B, Tags, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_PROPERTY(B, InputComponent, EPropertyFlags::None);
    VM_PROPERTY(B, RootComponent, EPropertyFlags::BlueprintVisible | EPropertyFlags::BlueprintReadOnly);
    VM_PROPERTY(B, bReplicates, EPropertyFlags::Replicated | EPropertyFlags::EditDefaultsOnly);
    // The notify handler is given by name, so the string must match the function bound further
    // down; a rename has to change both.
    VM_PROPERTY(B, bReplicateMovement, EPropertyFlags::ReplicatedUsing | EPropertyFlags::EditDefaultsOnly)
        .SetRepNotify("OnRep_ReplicateMovement");
    VM_PROPERTY(B, bHidden, EPropertyFlags::Replicated | EPropertyFlags::EditAnywhere);
    VM_PROPERTY(B, bTearOff, EPropertyFlags::Replicated);
    VM_PROPERTY(B, bCanBeDamaged, EPropertyFlags::Replicated | EPropertyFlags::EditAnywhere);
    VM_PROPERTY(B, Role, EPropertyFlags::Replicated | EPropertyFlags::VisibleAnywhere);
    VM_PROPERTY(B, RemoteRole, EPropertyFlags::Replicated | EPropertyFlags::VisibleAnywhere);
    VM_PROPERTY(B, Owner, EPropertyFlags::ReplicatedUsing).SetRepNotify("OnRep_Owner");
    VM_PROPERTY(B, Instigator, EPropertyFlags::Replicated | EPropertyFlags::BlueprintReadWrite);
    VM_PROPERTY(B, OwnedComponents, EPropertyFlags::Transient);
    VM_FUNCTION(B, OnRep_Owner, EFunctionFlags::None);
    VM_FUNCTION(B, OnRep_ReplicateMovement, EFunctionFlags::None);
    VM_FUNCTION(B, GetActorLocation, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, GetActorRotation, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, HasAuthority, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, ActorHasTag, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure, "Tag");
}

AActor::AActor(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // Ticking is opt-in: a subclass that wants Tick must set bCanEverTick in its constructor. The
    // second flag then has it start enabled.
    PrimaryActorTick.bCanEverTick = false;
    PrimaryActorTick.bStartWithTickEnabled = true;
}

bool AActor::ActorHasTag(FName Tag) const
{
    // The none name never matches, even if Tags holds an empty entry.
    return !Tag.IsNone() && Tags.Contains(Tag);
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
    // Only a component owned by this actor may be the root. Null is accepted and leaves the actor
    // without a transform.
    if (NewRootComponent && NewRootComponent->GetOwner() != this)
    {
        return false;
    }
    RootComponent = NewRootComponent;
    // A new root changes where the actor is although no component has moved, so the change must be
    // announced here.
    USceneComponent::NoteTransformChanged();
    return true;
}

FVector AActor::GetActorLocation() const
{
    // An actor without a root reads as standing at the origin, and the getters below likewise fall
    // back to no rotation, unit scale and the default axes.
    return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
    return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FVector AActor::GetActorScale3D() const
{
    return RootComponent ? RootComponent->GetComponentScale() : FVector::OneVector;
}

bool AActor::SetActorLocation(const FVector& NewLocation)
{
    // Without a root there is nothing to move. True means only that the request was passed on to
    // the root.
    if (!RootComponent)
    {
        return false;
    }
    RootComponent->SetWorldLocation(NewLocation);
    return true;
}

bool AActor::SetActorRotation(const FRotator& NewRotation)
{
    if (!RootComponent)
    {
        return false;
    }
    RootComponent->SetWorldRotation(NewRotation);
    return true;
}

bool AActor::SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
    if (!RootComponent)
    {
        return false;
    }
    RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation);
    return true;
}

void AActor::SetActorScale3D(const FVector& NewScale)
{
    if (RootComponent)
    {
        RootComponent->SetRelativeScale3D(NewScale);
    }
}

FVector AActor::GetActorForwardVector() const
{
    return RootComponent ? RootComponent->GetForwardVector() : FVector::ForwardVector;
}

FVector AActor::GetActorRightVector() const
{
    return RootComponent ? RootComponent->GetRightVector() : FVector::RightVector;
}

FVector AActor::GetActorUpVector() const
{
    return RootComponent ? RootComponent->GetUpVector() : FVector::UpVector;
}

// Components start from here, so an override that does not call this version leaves them without
// BeginPlay.
void AActor::BeginPlay()
{
    // The loop runs over a copy because a component's BeginPlay may add or remove components,
    // which would disturb a walk over the live array. Components added meanwhile are not visited
    // by this loop.
    const TArray<UActorComponent*> Components = OwnedComponents;
    for (UActorComponent* Component : Components)
    {
        // A component that has already begun play on its own must not begin twice, and an
        // unregistered one is left out.
        if (IsValid(Component) && Component->IsRegistered() && !Component->HasBegunPlay())
        {
            Component->BeginPlay();
        }
    }
}

void AActor::Tick(float) {}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    // The actor's timers are cleared before the components end play, so none of them fires on an
    // actor that has left play.
    if (UWorld* World = GetWorld())
    {
        World->GetTimerManager().ClearAllTimersForObject(this);
    }
    const TArray<UActorComponent*> Components = OwnedComponents;
    for (UActorComponent* Component : Components)
    {
        // Components that never began play get no EndPlay, which keeps the two calls paired.
        if (Component && Component->HasBegunPlay())
        {
            Component->EndPlay(EndPlayReason);
        }
    }
}

bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
    // An actor already on its way out counts as destroyed, so repeated calls succeed without a
    // second teardown.
    if (bActorIsBeingDestroyed || IsPendingKill())
    {
        return true;
    }
    UWorld* World = GetWorld();
    // The world does the actual work, and an actor without one is left as it is.
    return World ? World->DestroyActor(this, bNetForce, bShouldModifyLevel) : false;
}

void AActor::SetReplicates(bool bInReplicates)
{
    bReplicates = bInReplicates;
    if (Role == ROLE_Authority)
    {
        // Only the authority decides the remote role. Turning replication on raises ROLE_None to
        // ROLE_SimulatedProxy but keeps a role such as ROLE_AutonomousProxy; turning it off sets
        // ROLE_None.
        RemoteRole = bInReplicates ? (RemoteRole == ROLE_None ? ROLE_SimulatedProxy : RemoteRole) : ROLE_None;
    }
}

void AActor::SetOwner(AActor* NewOwner)
{
    // Walks up the owner chain from NewOwner. If this actor owns B, SetOwner(B) visits B and then
    // this actor, and the check fails. A loop would keep any such walk from ending. Null skips the
    // loop and clears the owner.
    for (AActor* Check = NewOwner; Check; Check = Check->Owner)
    {
        checkf(Check != this, "SetOwner would make %s its own owner; break the ownership loop", *GetName());
    }
    Owner = NewOwner;
}

UActorComponent* AActor::FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const
{
    UClass* Class = ComponentClass.Get();
    if (!Class)
    {
        return nullptr;
    }
    for (UActorComponent* Component : OwnedComponents)
    {
        // Subclasses match too, and the first match in the order of OwnedComponents is returned.
        if (Component && Component->IsA(Class))
        {
            return Component;
        }
    }
    return nullptr;
}

FTimerManager& AActor::GetWorldTimerManager() const
{
    UWorld* World = GetWorld();
    // A reference cannot be null, so a missing world has to stop here.
    checkf(World != nullptr, "%s has no world; use the timer manager of actors spawned with UWorld::SpawnActor",
           *GetName());
    return World->GetTimerManager();
}

void AActor::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    // The parent's properties are added first; leaving out this call would drop them from
    // replication.
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AActor, bReplicateMovement);
    DOREPLIFETIME(AActor, Role);
    DOREPLIFETIME(AActor, RemoteRole);
    DOREPLIFETIME(AActor, Owner);
    DOREPLIFETIME(AActor, bHidden);
    DOREPLIFETIME(AActor, bTearOff);
    DOREPLIFETIME(AActor, bCanBeDamaged);
    DOREPLIFETIME(AActor, Instigator);
}

// Registration comes before PostInitializeComponents, so overrides of that method find the
// components registered. BeginPlay depends on it as well, since it skips unregistered ones.
void AActor::PostSpawnInitialize()
{
    // A copy again, as registering a component may change the list.
    const TArray<UActorComponent*> Components = OwnedComponents;
    for (UActorComponent* Component : Components)
    {
        if (IsValid(Component))
        {
            Component->RegisterComponent();
        }
    }
    PostInitializeComponents();
    bActorInitialized = true;
}

void AActor::DispatchBeginPlay()
{
    if (bActorHasBegunPlay || bActorIsBeingDestroyed)
    {
        return;
    }
    // The actor joins the world's tick list only when its tick function accepts registration.
    // RouteEndPlay mirrors this when it leaves.
    if (PrimaryActorTick.RegisterTickFunction())
    {
        if (UWorld* World = GetWorld())
        {
            World->AddTick(this, nullptr);
        }
    }
    // The flag is set before the call so that a nested DispatchBeginPlay returns at once.
    bActorHasBegunPlay = true;
    BeginPlay();
}

void AActor::RouteEndPlay(const EEndPlayReason::Type EndPlayReason)
{
    // An actor that never began play has nothing to end, and a second call after the first has
    // finished stops here too.
    if (!bActorHasBegunPlay)
    {
        return;
    }
    EndPlay(EndPlayReason);
    // Cleared only after EndPlay, so the actor still counts as in play while its handlers run.
    bActorHasBegunPlay = false;
    if (PrimaryActorTick.UnRegisterTickFunction())
    {
        if (UWorld* World = GetWorld())
        {
            World->RemoveTick(this, nullptr);
        }
    }
}

void AActor::MarkDestroyed()
{
    // Set first, so that a Destroy call made while the components are being taken down returns
    // early.
    bActorIsBeingDestroyed = true;
    // The copy keeps the walk intact if unregistering alters the list.
    const TArray<UActorComponent*> Components = OwnedComponents;
    for (UActorComponent* Component : Components)
    {
        if (Component)
        {
            // Each component leaves the world before it is marked, and the actor itself is marked
            // last.
            Component->UnregisterComponent();
            Component->MarkPendingKill();
        }
    }
    MarkPendingKill();
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
    if (Component)
    {
        // Adding a component again leaves a single entry, so it is not started or ended twice by
        // the loops above.
        OwnedComponents.AddUnique(Component);
        FWorldQueryCache::NoteComponentsChanged();
    }
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
    OwnedComponents.Remove(Component);
    FWorldQueryCache::NoteComponentsChanged();
    // A removed component must not stay on as root, or the transform calls would go on using it.
    // The actor then has no root until a new one is set.
    if (RootComponent == Component)
    {
        RootComponent = nullptr;
    }
}
