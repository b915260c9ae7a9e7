#pragma once

#include "CoreUObject/Casts.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"
#include "Engine/World/EngineBaseTypes.h"
#include "Engine/World/EngineTypes.h"

class AActor;
template <typename T>
class TClassBinder;

/**
 * A reusable part of an actor. A component made inside an actor (CreateDefaultSubobject in the actor's
 * constructor, or NewObject with the actor as outer) belongs to that actor for its whole life: the actor lists it
 * and keeps it alive. Default subobjects are registered when their actor spawns; a component made later must call
 * RegisterComponent, which also begins its play when the actor already has.
 */
class UActorComponent : public UObject
{
    DECLARE_CLASS(UActorComponent, UObject)

public:
    explicit UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Set bCanEverTick in the constructor to have TickComponent called every frame after begin-play. */
    FActorComponentTickFunction PrimaryComponentTick;

private:
    // Beside the tick function, so a frame reads few cache lines of a component it ticks.
    bool bHasBegunPlay = false;

public:
    /** The actor this component belongs to (the nearest actor among its outers), or null. */
    AActor* GetOwner() const { return OwnerPrivate; }
    template <typename T>
    T* GetOwner() const
    {
        return Cast<T>(GetOwner());
    }
    UWorld* GetWorld() const override;

    /** Registers the component with its owner's world; begins its play when the owner already has. */
    void RegisterComponent();
    void UnregisterComponent();
    bool IsRegistered() const { return bRegistered; }

    virtual void BeginPlay();
    virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
    bool HasBegunPlay() const { return bHasBegunPlay; }

    /** Called every frame while the tick is registered and enabled; the base does nothing. */
    virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);
    void SetComponentTickEnabled(bool bEnabled) { PrimaryComponentTick.SetTickFunctionEnable(bEnabled); }
    bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }

    void SetIsReplicated(bool bShouldReplicate) { bReplicates = bShouldReplicate; }
    bool GetIsReplicated() const { return bReplicates; }

    void Activate(bool bReset = false);
    void Deactivate();
    void SetActive(bool bNewActive, bool bReset = false);
    bool IsActive() const { return bIsActive; }

    /** Ends the component's play, unregisters it, removes it from its owner and marks it destroyed. */
    void DestroyComponent(bool bPromoteChildren = false);
    bool IsBeingDestroyed() const { return bIsBeingDestroyed; }

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
    void PostInitProperties() override;

    /** Replication notify of bIsActive. */
    virtual void OnRep_IsActive() {}

    static void BindReflection(TClassBinder<UActorComponent>& Binder);

protected:
    virtual void OnRegister() {}
    virtual void OnUnregister() {}
    /** Called by DestroyComponent after the component left play. */
    virtual void OnComponentDestroyed(bool bDestroyingHierarchy);

    /** Whether the component starts active. */
    bool bAutoActivate = true;

private:
    friend class UWorld;

    AActor* OwnerPrivate = nullptr;
    bool bReplicates = false;
    bool bIsActive = false;
    bool bRegistered = false;
    bool bIsBeingDestroyed = false;
};
