#pragma once

#include "Core/Rotator.h"
#include "CoreUObject/Casts.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"
#include "Engine/Collision/CollisionQueryParams.h"
#include "Engine/Collision/CollisionShape.h"
#include "Engine/World/EngineTypes.h"
#include "Engine/World/SubsystemCollection.h"

#include <memory>

class AActor;
class UActorComponent;
class AGameModeBase;
class APawn;
class APlayerController;
class FTimerManager;
class FWorldQueryCache;
struct FHitResult;
class UGameInstance;
class UPlayer;
class UWorldSubsystem;
template <typename T>
class TClassBinder;

/** Optional settings of UWorld::SpawnActor. */
struct FActorSpawnParameters
{
    /** The new actor's object name; none gives a unique "<Class>_<N>". A name already used refuses the spawn. */
    FName Name;
    AActor* Owner = nullptr;
    APawn* Instigator = nullptr;
    /** Recorded for the game's sake; the runtime has no collision, so every spawn goes through. */
    ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
    bool bNoFail = false;
    EObjectFlags ObjectFlags = RF_NoFlags;
};

/**
 * One world: its actors (in spawn order), its timers and its clock (the timer manager's). A world is made with
 * CreateWorld, which roots it, and torn down with DestroyWorld. Worlds are independent: a test makes its own.
 *
 * A frame (Tick): the clock advances, then the timers fire (FTimerManager), then every actor that was in the
 * world when the actor pass began ticks in spawn order, each followed by its ticking components in the order they
 * were made. Actors spawned during a frame tick from the next frame.
 */
class UWorld : public UObject
{
    DECLARE_CLASS(UWorld, UObject)

public:
    explicit UWorld(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
    ~UWorld() override;

    /**
     * Makes a world in the transient package and adds it to the root set, then makes and initialises one subsystem
     * of every concrete UWorldSubsystem class. WorldName is a base: when a world of that name still exists a
     * numbered name is used.
     */
    static UWorld* CreateWorld(FName WorldName = NAME_None);
    /**
     * Ends play for every actor, destroys them, deinitialises and destroys the subsystems, clears the timers and
     * takes the world out of the root set.
     */
    void DestroyWorld();

    UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

    /**
     * Begins play: through the game mode's StartPlay when the world has one, else directly (NotifyBeginPlay).
     */
    void BeginPlay();
    /** Every actor present begins play, in spawn order; actors spawned later begin at spawn. Once. */
    void NotifyBeginPlay();

    /**
     * Spawns the world's game mode (the authority's) of GameModeClass, which spawns its game state; false when
     * there is one already or the class is no usable game mode. Players join after it (SpawnPlayActor).
     */
    bool SetGameMode(UClass* GameModeClass);
    /** The game mode, or null (a world without one, as tests make). */
    AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
    /**
     * The game mode the level asks for, over the configured default ([WorldSettings] DefaultGameMode of its map
     * file); null for none.
     */
    UClass* GameModeOverride = nullptr;
    /** Logs Player in through the game mode (login, then post-login); the new controller, or null. */
    APlayerController* SpawnPlayActor(UPlayer* Player);
    bool HasBegunPlay() const { return bBegunPlay; }
    bool IsTearingDown() const { return bIsTearingDown; }

    /** Runs one frame of DeltaSeconds seconds (see the class comment for the order). */
    void Tick(float DeltaSeconds);
    /** The duration of the current (last) frame, in seconds. */
    float GetDeltaSeconds() const { return DeltaTimeSeconds; }
    /**
     * Seconds of play so far: the sum of the frames' delta times. This is the timer manager's clock, so a timer
     * and an effect that read the time agree.
     */
    float GetTimeSeconds() const;
    /** The frames ticked so far. */
    uint64 GetFrameCount() const { return FrameCount; }

    /** Gravity along Z in cm/s², negative downward; -980 unless changed. */
    float GetGravityZ() const { return GravityZ; }
    void SetGravityZ(float InGravityZ) { GravityZ = InGravityZ; }

    /**
     * Spawns an actor of Class (an AActor subclass that is not abstract) at Location with Rotation; null when
     * nothing was spawned (no class, not an actor class, abstract, a used name, or the world is tearing down).
     * The actor's components are registered and, when the world has begun play, the actor begins play before
     * this returns.
     */
    AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr,
                       const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
    template <typename T>
    T* SpawnActor(UClass* Class = T::StaticClass(), const FVector& Location = FVector::ZeroVector,
                  const FRotator& Rotation = FRotator::ZeroRotator,
                  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return CastSpawned<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
    }
    template <typename T>
    T* SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation,
                  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return CastSpawned<T>(SpawnActor(Class, Location, Rotation, SpawnParameters));
    }

    /**
     * Destroys Actor: Destroyed, end-play (when it had begun), removal from the world, then the actor and its
     * components are marked destroyed. True when the actor is (or already was) being destroyed.
     */
    bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

    /** The live actors of the world, in spawn order. */
    const TArray<AActor*>& GetActors() const { return Actors; }

    /** An actor that has a root component, and that root's world location. */
    struct FActorPlace
    {
        AActor* Actor = nullptr;
        FVector Location;
    };
    /**
     * The actors of the world that have a root component, in spawn order, with their locations: a packed table,
     * so a query that tests many actors (an overlap update) reads little memory. Worked out again when an actor
     * joins or leaves the world, a scene component moves or a collection ran. An actor may have been destroyed
     * since (test IsValid).
     */
    const TArray<FActorPlace>& GetActorPlaces() const;
    /**
     * Fills OutIndices with indices into GetActorPlaces(), ascending, of the places that may lie in the
     * axis-aligned box Min-Max: every place inside is among them, with some near it, so test each. Reads a grid
     * of the places kept with the table, so a small box touches the places around it only.
     */
    void FindActorPlacesInBox(const FVector& Min, const FVector& Max, TArray<int32>& OutIndices) const;
    /**
     * The actors of the world whose class is Class or a subclass of it, in spawn order; empty for a null Class.
     * Kept between calls until the actors change or a collection runs, so read it before spawning or destroying;
     * an actor may have been destroyed since (test IsValid).
     */
    const TArray<AActor*>& GetActorsOfClass(UClass* Class) const;
    /** The first player controller in spawn order, or null. */
    APlayerController* GetFirstPlayerController() const;

    FTimerManager& GetTimerManager() const { return *TimerManager; }

    /**
     * Sweeps CollisionShape, turned by Rot, from Start to End and fills OutHits with every primitive it touches
     * whose object type ObjectQueryParams lists, nearest first (ties in spawn and component order). True when a
     * hit is blocking.
     *
     * The geometry is simple: a primitive is its collision box (UPrimitiveComponent::GetCollisionBounds), the
     * shape is the axis-aligned box around it, and a hit is where the segment Start-End enters the box grown by
     * the shape's box (Time, Distance, Location). A sweep that starts inside a box hits it at Time 0 with
     * bStartPenetrating. An object query has no channel of its own: a hit is blocking when the primitive blocks
     * its own object type, and blocking hits do not end the sweep. Primitives of actors Params ignores, of
     * destroyed actors and those that ignore their own object type are skipped; complex tracing changes nothing.
     */
    bool SweepMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                                const FRotator& Rot, const FCollisionObjectQueryParams& ObjectQueryParams,
                                const FCollisionShape& CollisionShape,
                                const FCollisionQueryParams& Params = FCollisionQueryParams()) const;

    /** The game instance this world plays under, or null (a world of its own in a test, until one is attached). */
    UGameInstance* GetGameInstance() const { return OwningGameInstance; }
    /** Attaches the game instance; the world does not own it. */
    void SetGameInstance(UGameInstance* InGameInstance) { OwningGameInstance = InGameInstance; }

    /** The world's subsystem of class T (or of a subclass of T); null once the world is torn down. */
    template <typename T>
    T* GetSubsystem() const
    {
        return SubsystemCollection.GetSubsystem<T>();
    }
    /** The world's subsystem of SubsystemClass (or of a subclass), or null. */
    UWorldSubsystem* GetSubsystemBase(UClass* SubsystemClass) const;

    /** Keeps the subsystems alive: they are held natively, not through a reflected property. */
    void AddReferencedObjects(FReferenceCollector& Collector) override;

    static void BindReflection(TClassBinder<UWorld>& Binder);

private:
    friend class AActor;
    friend class UActorComponent;

    template <typename T>
    static T* CastSpawned(AActor* Actor);

    /**
     * A registered tick: an actor's own (Component null) or one of its components'. Actor null marks an entry
     * taken off the list, kept until the list is compacted so a pass in progress keeps its place.
     */
    struct FRegisteredTick
    {
        AActor* Actor = nullptr;
        UActorComponent* Component = nullptr;
        /** TickRegistrations when it was listed: a component listed after its actor's turn waits a frame. */
        uint64 Registration = 0;
        /** The actor's spawn order (AActor::TickOrder). */
        uint32 ActorOrder = 0;
    };
    /** Lists the tick of Actor (Component null) or of its Component; called when a tick function registers. */
    void AddTick(AActor* Actor, UActorComponent* Component);
    /** Takes a listed tick off; called when the tick function unregisters. */
    void RemoveTick(AActor* Actor, UActorComponent* Component);
    /** The first entry of the actor of spawn order ActorOrder, or where it would go. */
    int32 FindTickBlock(uint32 ActorOrder) const;
    void CompactTicks();
    /** The actor part of a frame: the listed ticks in order. */
    void RunTicks(float DeltaSeconds);

    /** The world's actors; reflected, so the collector keeps them alive while they are in the world. */
    TArray<AActor*> Actors;
    AGameModeBase* AuthorityGameMode = nullptr;
    /** Changes whenever Actors does. */
    uint64 ActorsVersion = 1;
    mutable TArray<FActorPlace> ActorPlaces;
    /** The actors version, transform epoch and collection count ActorPlaces was worked out for. */
    mutable uint64 ActorPlacesVersion = 0;
    mutable uint64 ActorPlacesEpoch = 0;
    mutable uint64 ActorPlacesCollections = 0;
    UGameInstance* OwningGameInstance = nullptr;
    std::unique_ptr<FTimerManager> TimerManager;
    /** Tables for queries over all actors (actors of a class, primitives for sweeps). */
    std::unique_ptr<FWorldQueryCache> QueryCache;
    FSubsystemCollectionBase SubsystemCollection;
    /**
     * The registered ticks, in the order a frame runs them: by the actors' spawn order, each actor's own tick
     * before its components' in the order the actor holds them. Only ticks that can run are listed, so a frame
     * does not visit the actors and components that never tick.
     */
    TArray<FRegisteredTick> Ticks;
    int32 DeadTicks = 0;
    /** The entry the running pass is at; -1 between passes. */
    int32 TickPassIndex = -1;
    uint64 TickRegistrations = 0;
    /** The spawn order given to the last actor spawned. */
    uint32 LastActorOrder = 0;
    float DeltaTimeSeconds = 0.0f;
    float GravityZ = -980.0f;
    uint64 FrameCount = 0;
    bool bBegunPlay = false;
    bool bIsTearingDown = false;
};

template <typename T>
T* UWorld::CastSpawned(AActor* Actor)
{
    T* Typed = Cast<T>(Actor);
    checkf(Typed != nullptr || Actor == nullptr,
           "SpawnActor<%s> spawned an actor of another class; pass a subclass of the type asked for",
           *T::StaticClass()->GetName());
    return Typed;
}
