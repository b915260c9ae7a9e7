/*
 * Runs an ability from activation to end. CallActivateAbility records the activation in
 * PreActivate and then lets ActivateAbility start the content event; EndAbility, called directly,
 * from content or through CancelAbility, stops timers and tasks and reports to the component. An
 * instance keeps its handle, actor info and flags between calls, while the shared default object
 * keeps none of them and depends on the arguments and on the spec's ActiveCount. Methods without
 * an actor info argument, such as MakeOutgoingGameplayEffectSpec, therefore need an instance on
 * which SetCurrentInfo has run.
 */
#include "GameplayAbilities/GameplayAbility.h"

#include "CoreUObject/Registration.h"
#include "Engine/Animation/AnimMontage.h"
#include "Engine/GameFramework/Actor.h"
#include "Engine/Timers/TimerManager.h"
#include "Engine/World/World.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/AbilitySystemGlobals.h"
#include "GameplayAbilities/AbilityTask.h"
#include "GameplayAbilities/GameplayAbilityActorInfo.h"
#include "GameplayAbilities/GameplayAbilitySpec.h"
#include "GameplayAbilities/GameplayEffect.h"

#include <limits>

namespace
{
// Gives null both for missing actor info and for a component that is no longer there, so callers
// need only one check.
UAbilitySystemComponent* ComponentOf(const FGameplayAbilityActorInfo* ActorInfo)
{
    return ActorInfo ? ActorInfo->AbilitySystemComponent.Get() : nullptr;
}
} // namespace

UGameplayAbility::UGameplayAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UGameplayAbility::IsActive() const
{
    // The default object of a non-instanced ability has no flag of its own and always counts as
    // active. Whether a particular grant is running is told by its spec's ActiveCount instead.
    if (!IsInstantiated() && InstancingPolicy == EGameplayAbilityInstancingPolicy::NonInstanced)
    {
        return true;
    }
    return bIsActive;
}

// Current activation

FGameplayAbilitySpec* UGameplayAbility::GetCurrentAbilitySpec() const
{
    UAbilitySystemComponent* Component = GetAbilitySystemComponentFromActorInfo();
    return Component ? Component->FindAbilitySpecFromHandle(CurrentSpecHandle) : nullptr;
}

int32 UGameplayAbility::GetAbilityLevel() const
{
    // The default object stores no handle to look up, so it reports level 1, as does an instance
    // whose spec is no longer found.
    const FGameplayAbilitySpec* Spec = IsInstantiated() ? GetCurrentAbilitySpec() : nullptr;
    return Spec ? Spec->Level : 1;
}

AActor* UGameplayAbility::GetOwningActorFromActorInfo() const
{
    return CurrentActorInfo ? CurrentActorInfo->OwnerActor.Get() : nullptr;
}

AActor* UGameplayAbility::GetAvatarActorFromActorInfo() const
{
    return CurrentActorInfo ? CurrentActorInfo->AvatarActor.Get() : nullptr;
}

UAbilitySystemComponent* UGameplayAbility::GetAbilitySystemComponentFromActorInfo() const
{
    return ComponentOf(CurrentActorInfo);
}

void UGameplayAbility::SetCurrentInfo(const FGameplayAbilitySpecHandle Handle,
                                      const FGameplayAbilityActorInfo* ActorInfo,
                                      const FGameplayAbilityActivationInfo& ActivationInfo)
{
    // The default object is shared by every grant, so it keeps no per-grant state.
    if (IsInstantiated())
    {
        CurrentSpecHandle = Handle;
        // Only the pointer is kept, so the actor info must outlive its use by this instance.
        CurrentActorInfo = ActorInfo;
        CurrentActivationInfo = ActivationInfo;
    }
}

// Activation

bool UGameplayAbility::CanActivateAbility(const FGameplayAbilitySpecHandle Handle,
                                          const FGameplayAbilityActorInfo* ActorInfo,
                                          const FGameplayTagContainer* SourceTags,
                                          const FGameplayTagContainer* TargetTags,
                                          FGameplayTagContainer* OptionalRelevantTags) const
{
    UAbilitySystemComponent* Component = ComponentOf(ActorInfo);
    // A component alone is not enough: the avatar must still exist and the handle must still name
    // a grant on that component.
    if (!Component || !ActorInfo->AvatarActor.IsValid() || !Component->FindAbilitySpecFromHandle(Handle))
    {
        return false;
    }
    return DoesAbilitySatisfyTagRequirements(*Component, SourceTags, TargetTags, OptionalRelevantTags);
}

bool UGameplayAbility::DoesAbilitySatisfyTagRequirements(const UAbilitySystemComponent& AbilitySystemComponent,
                                                         const FGameplayTagContainer*, const FGameplayTagContainer*,
                                                         FGameplayTagContainer*) const
{
    // One matching blocked tag is enough to refuse, while the required tags must all be present.
    // The source and target tags play no part in this check, and the optional container is left
    // unfilled.
    return !AbilitySystemComponent.HasAnyMatchingGameplayTags(ActivationBlockedTags) &&
           AbilitySystemComponent.HasAllMatchingGameplayTags(ActivationRequiredTags);
}

void UGameplayAbility::CallActivateAbility(const FGameplayAbilitySpecHandle Handle,
                                           const FGameplayAbilityActorInfo* ActorInfo,
                                           const FGameplayAbilityActivationInfo ActivationInfo,
                                           FOnGameplayAbilityEnded::FDelegate* OnGameplayAbilityEndedDelegate,
                                           const FGameplayEventData* TriggerEventData)
{
    // PreActivate has to come first: content may end the ability during ActivateAbility, and
    // EndAbility does nothing for an instance that is not yet marked active or a spec whose count
    // is still 0.
    PreActivate(Handle, ActorInfo, ActivationInfo, OnGameplayAbilityEndedDelegate, TriggerEventData);
    ActivateAbility(Handle, ActorInfo, ActivationInfo, TriggerEventData);
}

void UGameplayAbility::PreActivate(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
                                   const FGameplayAbilityActivationInfo ActivationInfo,
                                   FOnGameplayAbilityEnded::FDelegate* OnGameplayAbilityEndedDelegate,
                                   const FGameplayEventData* TriggerEventData)
{
    if (IsInstantiated())
    {
        bIsActive = true;
        // Every activation starts out cancelable, even if the previous one on this instance turned
        // that off.
        bIsCancelable = true;
        // Copied, so the instance does not depend on the caller's event data after this call. An
        // activation without an event starts with empty data.
        CurrentEventData = TriggerEventData ? *TriggerEventData : FGameplayEventData();
    }
    SetCurrentInfo(Handle, ActorInfo, ActivationInfo);
    UAbilitySystemComponent* Component = ComponentOf(ActorInfo);
    if (FGameplayAbilitySpec* Spec = Component ? Component->FindAbilitySpecFromHandle(Handle) : nullptr)
    {
        Spec->ActivationInfo = ActivationInfo;
        // A non-instanced ability that is never ended must not wrap the count back to "not active".
        if (Spec->ActiveCount < std::numeric_limits<uint8>::max())
        {
            ++Spec->ActiveCount;
        }
    }
    if (OnGameplayAbilityEndedDelegate)
    {
        OnGameplayAbilityEnded.Add(*OnGameplayAbilityEndedDelegate);
    }
}

void UGameplayAbility::ActivateAbility(const FGameplayAbilitySpecHandle Handle,
                                       const FGameplayAbilityActorInfo* ActorInfo,
                                       const FGameplayAbilityActivationInfo ActivationInfo,
                                       const FGameplayEventData* TriggerEventData)
{
    static const FName ActivateName("K2_ActivateAbility");
    static const FName ActivateFromEventName("K2_ActivateAbilityFromEvent");
    // The event version runs only when event data came with the activation; otherwise the plain
    // version is used, also for an event whose content has only the plain one. With neither
    // implemented, nothing runs and the ability stays active until something ends it.
    const bool bHasContentActivateFromEvent = HasContentImplementation(ActivateFromEventName);
    if (TriggerEventData && bHasContentActivateFromEvent)
    {
        K2_ActivateAbilityFromEvent(*TriggerEventData);
    }
    else if (HasContentImplementation(ActivateName))
    {
        K2_ActivateAbility();
    }
    else if (bHasContentActivateFromEvent)
    {
        // The content expects event data that this activation does not have.
        EndAbility(Handle, ActorInfo, ActivationInfo, false, true);
    }
}

bool UGameplayAbility::HasContentImplementation(FName EventName) const
{
    const UFunction* Function = FindFunction(EventName);
    // Both events are registered on this class in BindReflection, so finding the function proves
    // nothing by itself; only one with a body counts as implemented.
    return Function && Function->HasNativeBody();
}

void UGameplayAbility::K2_ActivateAbility()
{
    VM_RAISE_EVENT(K2_ActivateAbility);
}

void UGameplayAbility::K2_ActivateAbilityFromEvent(const FGameplayEventData& EventData)
{
    VM_RAISE_EVENT(K2_ActivateAbilityFromEvent, EventData);
}

void UGameplayAbility::OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
    // Storing the info at grant time lets an instance's getters find the owner, avatar and
    // component before its first activation.
    SetCurrentInfo(Spec.Handle, ActorInfo, Spec.ActivationInfo);
}

// Ending

bool UGameplayAbility::IsEndAbilityValid(const FGameplayAbilitySpecHandle Handle,
                                         const FGameplayAbilityActorInfo* ActorInfo) const
{
    if (IsInstantiated() && !bIsActive)
    {
        return false;
    }
    UAbilitySystemComponent* Component = ComponentOf(ActorInfo);
    if (!Component)
    {
        return false;
    }
    const FGameplayAbilitySpec* Spec = Component->FindAbilitySpecFromHandle(Handle);
    // While the grant exists its count decides. Once it is gone, an active instance can still be
    // ended by its own flag, and the default object of a non-instanced ability passes as well.
    return Spec ? Spec->IsActive() : IsActive();
}

void UGameplayAbility::EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
                                  const FGameplayAbilityActivationInfo, bool, bool bWasCancelled)
{
    if (!IsEndAbilityValid(Handle, ActorInfo))
    {
        return;
    }
    // Inactive first, so that a listener ending the ability again finds nothing to end.
    if (IsInstantiated())
    {
        bIsActive = false;
    }
    // Timers go before the listeners are called, so none set during the activation is left to fire
    // into an ended instance.
    if (UWorld* World = GetWorld())
    {
        World->GetTimerManager().ClearAllTimersForObject(this);
    }
    OnGameplayAbilityEnded.Broadcast(this);
    // PreActivate adds a delegate for each activation that passes one; without this, a reused
    // instance would call the old listeners again at its next end.
    OnGameplayAbilityEnded.Clear();
    EndActiveTasks();
    if (IsInstantiated())
    {
        // Reset only after the listeners and tasks are done, so they can still read the data that
        // triggered the activation.
        CurrentEventData = FGameplayEventData();
    }
    if (UAbilitySystemComponent* Component = ComponentOf(ActorInfo))
    {
        // The component hears of the end last, when the instance's flag, timers, listeners and
        // tasks are settled. The ActiveCount raised in PreActivate is not lowered in this method.
        Component->NotifyAbilityEnded(Handle, this, bWasCancelled);
    }
}

void UGameplayAbility::CancelAbility(const FGameplayAbilitySpecHandle Handle,
                                     const FGameplayAbilityActorInfo* ActorInfo,
                                     const FGameplayAbilityActivationInfo ActivationInfo, bool)
{
    // Both checks come before the broadcast, so listeners are not told of a cancellation that is
    // then refused.
    if (!CanBeCanceled() || !IsEndAbilityValid(Handle, ActorInfo))
    {
        return;
    }
    // Listeners run while the ability is still active. If one of them ends an instance itself, the
    // EndAbility call below finds it inactive and returns without reporting a cancellation.
    OnGameplayAbilityCancelled.Broadcast();
    EndAbility(Handle, ActorInfo, ActivationInfo, false, true);
}

bool UGameplayAbility::CanBeCanceled() const
{
    // The default object cannot hold the flag for a single grant, so it can always be canceled,
    // and SetCanBeCanceled has no effect on it.
    return IsInstantiated() ? bIsCancelable : true;
}

void UGameplayAbility::SetCanBeCanceled(bool bCanBeCanceled)
{
    if (IsInstantiated())
    {
        bIsCancelable = bCanBeCanceled;
    }
}

void UGameplayAbility::K2_EndAbility()
{
    // Content passes no arguments, so the stored activation is used. The default object stores
    // none, which makes this call do nothing there.
    if (CurrentActorInfo)
    {
        EndAbility(CurrentSpecHandle, CurrentActorInfo, CurrentActivationInfo, true, false);
    }
}

// Effects

FGameplayEffectContextHandle UGameplayAbility::MakeEffectContext(const FGameplayAbilitySpecHandle Handle,
                                                                 const FGameplayAbilityActorInfo* ActorInfo) const
{
    FGameplayEffectContextHandle Context(UAbilitySystemGlobals::Get().AllocGameplayEffectContext());
    // Without actor info the caller still gets a context, but one with no instigator, ability or
    // source object.
    if (!ActorInfo)
    {
        return Context;
    }
    Context.AddInstigator(ActorInfo->OwnerActor.Get(), ActorInfo->AvatarActor.Get());
    Context.SetAbility(this);
    UAbilitySystemComponent* Component = ComponentOf(ActorInfo);
    if (const FGameplayAbilitySpec* Spec = Component ? Component->FindAbilitySpecFromHandle(Handle) : nullptr)
    {
        Context.AddSourceObject(Spec->SourceObject);
    }
    return Context;
}

FGameplayEffectSpecHandle
UGameplayAbility::MakeOutgoingGameplayEffectSpec(TSubclassOf<UGameplayEffect> GameplayEffectClass, float Level) const
{
    // Relies on the stored actor info, so the default object gets an invalid handle here.
    UAbilitySystemComponent* Component = GetAbilitySystemComponentFromActorInfo();
    if (!Component)
    {
        return FGameplayEffectSpecHandle();
    }
    FGameplayEffectSpecHandle NewHandle =
        Component->MakeOutgoingSpec(GameplayEffectClass, Level, MakeEffectContext(CurrentSpecHandle, CurrentActorInfo));
    if (NewHandle.IsValid())
    {
        // Added after the component has built the spec, so the effect carries this ability's tags
        // together with whatever source tags it already had.
        NewHandle.Data->CapturedSourceTags.GetSpecTags().AppendTags(AbilityTags);
    }
    return NewHandle;
}

TArray<FActiveGameplayEffectHandle>
UGameplayAbility::K2_ApplyGameplayEffectSpecToTarget(const FGameplayEffectSpecHandle EffectSpecHandle,
                                                     FGameplayAbilityTargetDataHandle TargetData)
{
    TArray<FActiveGameplayEffectHandle> EffectHandles;
    // Effects are applied only where the owner has authority; elsewhere the caller gets an empty
    // array, the same as for an invalid spec.
    if (!EffectSpecHandle.IsValid() || !CurrentActorInfo || !CurrentActorInfo->IsNetAuthority())
    {
        return EffectHandles;
    }
    for (const TSharedPtr<FGameplayAbilityTargetData>& Data : TargetData.Data)
    {
        if (Data.IsValid())
        {
            // One entry can yield several handles. They are joined in the order of the entries,
            // and null entries add nothing.
            EffectHandles.Append(Data->ApplyGameplayEffectSpec(*EffectSpecHandle.Data));
        }
    }
    return EffectHandles;
}

// Montages and tasks

void UGameplayAbility::SetCurrentMontage(UAnimMontage* InCurrentMontage)
{
    CurrentMontage = InCurrentMontage;
}

AActor* UGameplayAbility::GetGameplayTaskOwner(const UGameplayTask*) const
{
    return GetOwningActorFromActorInfo();
}

AActor* UGameplayAbility::GetGameplayTaskAvatar(const UGameplayTask*) const
{
    return GetAvatarActorFromActorInfo();
}

void UGameplayAbility::OnGameplayTaskInitialized(UGameplayTask& Task)
{
    UAbilityTask* AbilityTask = Cast<UAbilityTask>(&Task);
    // Other kinds of task have no ability link to fill, but they are still tracked in ActiveTasks
    // and ended with the ability.
    if (!AbilityTask)
    {
        return;
    }
    AbilityTask->Ability = this;
    if (CurrentActorInfo)
    {
        AbilityTask->SetAbilitySystemComponent(CurrentActorInfo->AbilitySystemComponent.Get());
    }
}

void UGameplayAbility::OnGameplayTaskActivated(UGameplayTask& Task)
{
    // A task reported as activated twice is listed once, so EndActiveTasks ends it once.
    ActiveTasks.AddUnique(&Task);
}

void UGameplayAbility::OnGameplayTaskDeactivated(UGameplayTask& Task)
{
    ActiveTasks.Remove(&Task);
}

void UGameplayAbility::NotifyAbilityTaskWaitingOnAvatar(UAbilityTask*) {}

void UGameplayAbility::EndActiveTasks()
{
    // Newest first; each task removes itself from ActiveTasks as it ends.
    const TArray<UGameplayTask*> Tasks = ActiveTasks;
    // Walks the copy because OnGameplayTaskDeactivated shrinks ActiveTasks during the loop. If
    // ending one task also ended others, Index could lie past the end of the member array.
    for (int32 Index = Tasks.Num() - 1; Index >= 0; --Index)
    {
        // Checked right before use, since the end of a newer task may have destroyed this one.
        if (IsValid(Tasks[Index]))
        {
            Tasks[Index]->TaskOwnerEnded();
        }
    }
    // Drops entries that did not remove themselves, such as tasks skipped above as invalid.
    ActiveTasks.Reset();
}

void UGameplayAbility::BindReflection(TClassBinder<UGameplayAbility>& B)
{
    B.Interface<IGameplayTaskOwnerInterface>();
    // As reflected properties, these object references are visible to garbage collection;
    // Transient keeps them out of saved data.
    VM_PROPERTY(B, ActiveTasks, EPropertyFlags::Transient);
    VM_PROPERTY(B, CurrentMontage, EPropertyFlags::Transient);
    // The tags and policies are settings of the class, edited on its defaults and not on single
    // instances.
    VM_PROPERTY(B, AbilityTags, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, ActivationRequiredTags, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, ActivationBlockedTags, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, InstancingPolicy, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, NetExecutionPolicy, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, ReplicationPolicy, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, bRetriggerInstancedAbility, EPropertyFlags::EditDefaultsOnly);
    // ActivateAbility looks these two events up by name, so its FName strings must change together
    // with the functions, or the content would seem to be missing.
    VM_SCRIPT_EVENT(B, K2_ActivateAbility, EFunctionFlags::Protected);
    VM_SCRIPT_EVENT(B, K2_ActivateAbilityFromEvent, EFunctionFlags::Protected, "EventData");
    VM_FUNCTION(B, K2_EndAbility, EFunctionFlags::BlueprintCallable);
    VM_FUNCTION(B, GetOwningActorFromActorInfo, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, GetAvatarActorFromActorInfo, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, GetAbilitySystemComponentFromActorInfo,
                EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, GetAbilityLevel, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, MakeOutgoingGameplayEffectSpec, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure,
                "GameplayEffectClass", "Level");
    VM_FUNCTION(B, K2_ApplyGameplayEffectSpecToTarget, EFunctionFlags::BlueprintCallable, "EffectSpecHandle",
                "TargetData");
}

IMPLEMENT_CLASS(UGameplayAbility, "/Script/GameplayAbilities")
