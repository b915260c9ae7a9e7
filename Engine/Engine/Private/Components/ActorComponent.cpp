/*
 * Takes a component through its life: it joins its actor's component list once its properties are
 * set, registers, begins play and is finally destroyed. Registration runs the hook, optional
 * activation, tick setup and a late BeginPlay in that order; destruction ends play first, then
 * unregisters, notifies and leaves the owner. The flags bRegistered, bHasBegunPlay and
 * bIsBeingDestroyed keep repeated or nested calls from running a stage twice.
 */
#include "Engine/Components/ActorComponent.h"

#include "CoreUObject/Registration.h"
#include "CoreUObject/Replication.h"
#include "Engine/GameFramework/Actor.h"
#include "Engine/World/World.h"

IMPLEMENT_CLASS(UActorComponent, "/Script/Engine")

void UActorComponent::BindReflection(TClassBinder<UActorComponent>& B)
{
    VM_PROPERTY(B, bReplicates, EPropertyFlags::Replicated | EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, bIsActive, EPropertyFlags::ReplicatedUsing | EPropertyFlags::Transient)
        .SetRepNotify("OnRep_IsActive");
    VM_PROPERTY(B, bAutoActivate, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_FUNCTION(B, OnRep_IsActive, EFunctionFlags::None);
    VM_FUNCTION(B, IsActive, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, GetIsReplicated, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
}

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PrimaryComponentTick.bCanEverTick = false;
}

void UActorComponent::PostInitProperties()
{
    Super::PostInitProperties();
    OwnerPrivate = GetTypedOuter<AActor>();
    if (OwnerPrivate)
    {
        OwnerPrivate->AddOwnedComponent(this);
    }
}

UWorld* UActorComponent::GetWorld() const
{
    // Without an actor in the outer chain there is no owner to ask, so the base class lookup
    // decides.
    return OwnerPrivate ? OwnerPrivate->GetWorld() : Super::GetWorld();
}

void UActorComponent::RegisterComponent()
{
    if (bRegistered || bIsBeingDestroyed)
    {
        return;
    }
    // Set before OnRegister, so a nested RegisterComponent call from the hook returns at once.
    bRegistered = true;
    OnRegister();
    if (bAutoActivate && !bIsActive)
    {
        Activate(true);
    }
    if (PrimaryComponentTick.RegisterTickFunction() && OwnerPrivate)
    {
        if (UWorld* World = OwnerPrivate->GetWorld())
        {
            World->AddTick(OwnerPrivate, this);
        }
    }
    // A component registered after its actor began play has missed that moment, so it catches up
    // here; bHasBegunPlay prevents a second start.
    if (OwnerPrivate && OwnerPrivate->HasActorBegunPlay() && !bHasBegunPlay)
    {
        BeginPlay();
    }
}

void UActorComponent::UnregisterComponent()
{
    if (!bRegistered)
    {
        return;
    }
    if (PrimaryComponentTick.UnRegisterTickFunction() && OwnerPrivate)
    {
        if (UWorld* World = OwnerPrivate->GetWorld())
        {
            World->RemoveTick(OwnerPrivate, this);
        }
    }
    OnUnregister();
    bRegistered = false;
}

void UActorComponent::BeginPlay()
{
    bHasBegunPlay = true;
}

void UActorComponent::EndPlay(const EEndPlayReason::Type)
{
    bHasBegunPlay = false;
}

void UActorComponent::TickComponent(float, ELevelTick, FActorComponentTickFunction*) {}

void UActorComponent::Activate(bool bReset)
{
    // In this class bReset makes no difference to the result, as the flag ends up true either way.
    if (bReset || !bIsActive)
    {
        bIsActive = true;
    }
}

void UActorComponent::Deactivate()
{
    bIsActive = false;
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
    if (bNewActive)
    {
        Activate(bReset);
    }
    else
    {
        Deactivate();
    }
}

void UActorComponent::DestroyComponent(bool bPromoteChildren)
{
    if (bIsBeingDestroyed)
    {
        return;
    }
    // Set before the callbacks below, so a nested DestroyComponent returns early and
    // RegisterComponent refuses to bring the component back.
    bIsBeingDestroyed = true;
    if (bHasBegunPlay)
    {
        EndPlay(EEndPlayReason::Destroyed);
    }
    UnregisterComponent();
    // Runs while the component is still in its owner's list but already unregistered.
    OnComponentDestroyed(bPromoteChildren);
    if (OwnerPrivate)
    {
        OwnerPrivate->RemoveOwnedComponent(this);
    }
    MarkPendingKill();
}

void UActorComponent::OnComponentDestroyed(bool) {}

void UActorComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(UActorComponent, bIsActive);
    DOREPLIFETIME(UActorComponent, bReplicates);
}
