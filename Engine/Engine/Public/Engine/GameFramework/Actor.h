#pragma once

#include "Core/Rotator.h"
#include "CoreUObject/Casts.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"
#include "CoreUObject/SubclassOf.h"
#include "Engine/Components/ActorComponent.h"
#include "Engine/World/EngineBaseTypes.h"
#include "Engine/World/EngineTypes.h"

class APawn;
class FTimerManager;
class UActorComponent;
class UInputComponent;
class USceneComponent;
template <typename T>
class TClassBinder;

/**
 * An object placed in a world. Actors are made by UWorld::SpawnActor (their outer is the world), begin play once
 * the world has, tick when PrimaryActorTick allows, and leave through Destroy: end-play, then marked destroyed and
 * removed from the world; the collector frees them once nothing references them.
 *
 * The actor's place is that of its root component; an actor without one is at the origin and cannot move.
 */
class AActor : public UObject
{
    DECLARE_CLASS(AActor, UObject)

public:
    explicit AActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Set bCanEverTick (and bStartWithTickEnabled) in the constructor to have Tick called every frame. */
    FActorTickFunction PrimaryActorTick;

private:
    // Beside the tick function, so a frame reads few cache lines of an actor it ticks.
    bool bActorHasBegunPlay = false;
    bool bActorIsBeingDestroyed = false;

public:
    /** Free-form names for finding actors (ActorHasTag). */
    TArray<FName> Tags;
    /** The component that receives the local player's input, when one was made for this actor. */
    UInputComponent* InputComponent = nullptr;

    bool ActorHasTag(FName Tag) const;

    USceneComponent* GetRootComponent() const { return RootComponent; }
    /** Makes NewRootComponent the root; false when it belongs to another actor. */
    bool SetRootComponent(USceneComponent* NewRootComponent);

    /** The root component's world location, or the zero vector without a root component. */
    FVector GetActorLocation() const;
    FRotator GetActorRotation() const;
    FVector GetActorScale3D() const;
    /** Moves the root component; false (nothing moves) without a root component. */
    bool SetActorLocation(const FVector& NewLocation);
    bool SetActorRotation(const FRotator& NewRotation);
    bool SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
    void SetActorScale3D(const FVector& NewScale);
    FVector GetActorForwardVector() const;
    FVector GetActorRightVector() const;
    /** The root component's up direction; (0, 0, 1) without a root component. */
    FVector GetActorUpVector() const;

    /** Called once when the actor begins play (at spawn into a playing world, or when the world begins play). */
    virtual void BeginPlay();
    /** Called every frame while the actor's tick is enabled; DeltaSeconds is the frame time in seconds. */
    virtual void Tick(float DeltaSeconds);
    /** Called once when the actor leaves play; clears the actor's timers and ends its components' play. */
    virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
    /** Called when the actor is destroyed, before it ends play. */
    virtual void Destroyed() {}
    /** Called at spawn once the components are registered, before begin-play. */
    virtual void PostInitializeComponents() {}

    /** Destroys the actor through its world; true when it is (or already was) being destroyed. */
    bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
    bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
    bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
    bool IsActorInitialized() const { return bActorInitialized; }

    void SetActorTickEnabled(bool bEnabled) { PrimaryActorTick.SetTickFunctionEnable(bEnabled); }
    bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }

    /** This machine's role for the actor; ROLE_Authority for every spawned actor of a standalone world. */
    ENetRole GetLocalRole() const { return Role; }
    ENetRole GetRemoteRole() const { return RemoteRole; }
    void SetRole(ENetRole InRole) { Role = InRole; }
    void SetRemoteRoleForBackwardsCompat(ENetRole InRemoteRole) { RemoteRole = InRemoteRole; }
    bool HasAuthority() const { return Role == ROLE_Authority; }

    /** Whether the actor replicates; on the authority this also sets the remote role to simulated proxy. */
    void SetReplicates(bool bInReplicates);
    bool GetIsReplicated() const { return bReplicates; }
    void SetReplicateMovement(bool bInReplicateMovement) { bReplicateMovement = bInReplicateMovement; }
    bool IsReplicatingMovement() const { return bReplicateMovement; }

    AActor* GetOwner() const { return Owner; }
    template <typename T>
    T* GetOwner() const
    {
        return Cast<T>(Owner);
    }
    virtual void SetOwner(AActor* NewOwner);
    APawn* GetInstigator() const { return Instigator; }
    void SetInstigator(APawn* InInstigator) { Instigator = InInstigator; }

    bool IsHidden() const { return bHidden; }
    void SetActorHiddenInGame(bool bNewHidden) { bHidden = bNewHidden; }
    bool CanBeDamaged() const { return bCanBeDamaged; }
    void SetCanBeDamaged(bool bInCanBeDamaged) { bCanBeDamaged = bInCanBeDamaged; }

    /** The actor's components, in the order they were made. */
    const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }
    void GetComponents(TArray<UActorComponent*>& OutComponents) const { OutComponents = OwnedComponents; }
    template <typename T>
    void GetComponents(TArray<T*>& OutComponents) const;
    /** The first component of ComponentClass (or a subclass), or null. */
    UActorComponent* FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const;
    template <typename T>
    T* FindComponentByClass() const
    {
        return static_cast<T*>(FindComponentByClass(T::StaticClass()));
    }

    /** The timer manager of the actor's world; the actor must be in a world. */
    FTimerManager& GetWorldTimerManager() const;

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    /** Replication notify of Owner. */
    virtual void OnRep_Owner() {}
    /** Replication notify of bReplicateMovement. */
    virtual void OnRep_ReplicateMovement() {}

    // The world drives these; game code does not call them.
    /** Registers the actor's components and tick, then PostInitializeComponents. */
    void PostSpawnInitialize();
    void DispatchBeginPlay();
    void RouteEndPlay(const EEndPlayReason::Type EndPlayReason);
    /** Marks the actor and its components destroyed; called by UWorld::DestroyActor. */
    void MarkDestroyed();

    /** Lists a component made inside this actor; components call it from their initialisation. */
    void AddOwnedComponent(UActorComponent* Component);
    void RemoveOwnedComponent(UActorComponent* Component);

    static void BindReflection(TClassBinder<AActor>& Binder);

protected:
    /** The component that places the actor; set in the constructor (CreateDefaultSubobject) or SetRootComponent. */
    USceneComponent* RootComponent = nullptr;

    bool bReplicates = false;
    bool bReplicateMovement = false;
    bool bHidden = false;
    bool bTearOff = false;
    bool bCanBeDamaged = true;
    ENetRole Role = ROLE_Authority;
    ENetRole RemoteRole = ROLE_None;
    AActor* Owner = nullptr;
    APawn* Instigator = nullptr;

private:
    friend class UWorld;

    TArray<UActorComponent*> OwnedComponents;
    bool bActorInitialized = false;
    /** Spawn order in the world, from 1; 0 for an actor the world did not spawn (it never ticks). */
    uint32 TickOrder = 0;
};

template <typename T>
void AActor::GetComponents(TArray<T*>& OutComponents) const
{
    OutComponents.Reset();
    for (UActorComponent* Component : OwnedComponents)
    {
        if (T* Typed = Cast<T>(Component))
        {
            OutComponents.Add(Typed);
        }
    }
}
