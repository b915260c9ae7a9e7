#pragma once

#include "Core/Array.h"
#include "CoreUObject/MulticastDelegate.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"
#include "CoreUObject/SubclassOf.h"
#include "GameplayAbilities/ActiveGameplayEffectHandle.h"
#include "GameplayAbilities/GameplayAbilityActivationInfo.h"
#include "GameplayAbilities/GameplayAbilitySpecHandle.h"
#include "GameplayAbilities/GameplayAbilityTargetDataHandle.h"
#include "GameplayAbilities/GameplayAbilityTypes.h"
#include "GameplayAbilities/GameplayEffectContextHandle.h"
#include "GameplayAbilities/GameplayEffectSpecHandle.h"
#include "GameplayAbilities/GameplayEventData.h"
#include "GameplayTags/GameplayTagContainer.h"
#include "GameplayTasks/GameplayTaskOwnerInterface.h"

class AActor;
class UAbilitySystemComponent;
class UAbilityTask;
class UAnimMontage;
class UGameplayTask;
class UGameplayAbility;
class UGameplayEffect;
struct FGameplayAbilityActorInfo;
struct FGameplayAbilitySpec;
template <typename T>
class TClassBinder;

/** Broadcast once when an activation ends (cancelled or not), with the ability object that ran it. */
DECLARE_MULTICAST_DELEGATE_OneParam(FOnGameplayAbilityEnded, UGameplayAbility*);
/** Broadcast when an activation is cancelled, before it ends. */
DECLARE_MULTICAST_DELEGATE(FOnGameplayAbilityCancelled);

/**
 * An action a character can take, granted to an ability system component (GiveAbility) and activated through it
 * (TryActivateAbility). The class default object is the definition; InstancingPolicy decides which object runs an
 * activation: the default object itself (NonInstanced), one instance made at grant time (InstancedPerActor) or a
 * new instance per activation (InstancedPerExecution).
 *
 * An activation runs ActivateAbility, whose default raises the script event K2_ActivateAbility (or
 * K2_ActivateAbilityFromEvent when activated by a gameplay event) so that a content subclass's logic runs. It lasts
 * until EndAbility (K2_EndAbility from content) or CancelAbility. The "Current" members describe the running (or, for
 * an InstancedPerActor ability, the granted) activation; the default object of a non-instanced ability never
 * records them, so its activation must use the handle and actor info it is given.
 */
class UGameplayAbility : public UObject, public IGameplayTaskOwnerInterface
{
    DECLARE_CLASS(UGameplayAbility, UObject)

public:
    explicit UGameplayAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    // Definition, set in the class defaults.

    /** The ability's own tags; activation by tag and tag queries match against these. */
    FGameplayTagContainer AbilityTags;
    /** The owner must have all of these for the ability to activate. */
    FGameplayTagContainer ActivationRequiredTags;
    /** The ability does not activate while the owner has any of these. */
    FGameplayTagContainer ActivationBlockedTags;
    EGameplayAbilityInstancingPolicy::Type InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerExecution;
    EGameplayAbilityNetExecutionPolicy::Type NetExecutionPolicy = EGameplayAbilityNetExecutionPolicy::LocalPredicted;
    EGameplayAbilityReplicationPolicy::Type ReplicationPolicy = EGameplayAbilityReplicationPolicy::ReplicateNo;
    /** When set, activating a running InstancedPerActor ability ends it and activates it again; else it fails. */
    bool bRetriggerInstancedAbility = false;

    EGameplayAbilityInstancingPolicy::Type GetInstancingPolicy() const { return InstancingPolicy; }
    EGameplayAbilityNetExecutionPolicy::Type GetNetExecutionPolicy() const { return NetExecutionPolicy; }
    EGameplayAbilityReplicationPolicy::Type GetReplicationPolicy() const { return ReplicationPolicy; }

    // The current activation.

    /** The actor info of the component this object runs for; owned by that component. Null on a default object. */
    const FGameplayAbilityActorInfo* CurrentActorInfo = nullptr;
    FGameplayAbilityActivationInfo CurrentActivationInfo;
    FGameplayAbilitySpecHandle CurrentSpecHandle;
    /** The event that triggered the running activation; reset when it ends. */
    FGameplayEventData CurrentEventData;

    /** Fires when the running activation ends; its bindings are cleared afterwards. */
    FOnGameplayAbilityEnded OnGameplayAbilityEnded;
    /** Fires when the running activation is cancelled, before OnGameplayAbilityEnded. */
    FOnGameplayAbilityCancelled OnGameplayAbilityCancelled;

    /** True for an instance, false for the class default object. */
    bool IsInstantiated() const { return !HasAnyFlags(RF_ClassDefaultObject); }
    /**
     * True while an activation runs on this instance. The default object of a non-instanced ability stands for
     * all its activations and reports true, as the engine does; ask the spec (IsActive) instead.
     */
    bool IsActive() const;

    const FGameplayAbilityActorInfo* GetCurrentActorInfo() const { return CurrentActorInfo; }
    FGameplayAbilityActivationInfo GetCurrentActivationInfo() const { return CurrentActivationInfo; }
    FGameplayAbilitySpecHandle GetCurrentAbilitySpecHandle() const { return CurrentSpecHandle; }
    /** The spec this instance runs for, or null (default object, or the spec was cleared). */
    FGameplayAbilitySpec* GetCurrentAbilitySpec() const;
    /** The level of the current spec; 1 on a default object or without a spec. */
    int32 GetAbilityLevel() const;
    AActor* GetOwningActorFromActorInfo() const;
    AActor* GetAvatarActorFromActorInfo() const;
    UAbilitySystemComponent* GetAbilitySystemComponentFromActorInfo() const;

    // Activation, driven by the ability system component.

    /** True when the spec exists on a component with an avatar and the owner's tags satisfy the requirements. */
    virtual bool CanActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
                                    const FGameplayTagContainer* SourceTags = nullptr,
                                    const FGameplayTagContainer* TargetTags = nullptr,
                                    FGameplayTagContainer* OptionalRelevantTags = nullptr) const;
    /** False when the owner has a tag of ActivationBlockedTags or lacks one of ActivationRequiredTags. */
    virtual bool DoesAbilitySatisfyTagRequirements(const UAbilitySystemComponent& AbilitySystemComponent,
                                                   const FGameplayTagContainer* SourceTags = nullptr,
                                                   const FGameplayTagContainer* TargetTags = nullptr,
                                                   FGameplayTagContainer* OptionalRelevantTags = nullptr) const;
    /** Records the activation (counts it on the spec) and runs ActivateAbility. */
    void CallActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
                             const FGameplayAbilityActivationInfo ActivationInfo,
                             FOnGameplayAbilityEnded::FDelegate* OnGameplayAbilityEndedDelegate = nullptr,
                             const FGameplayEventData* TriggerEventData = nullptr);
    /** Called on the object that will run the grant (instance or default object) once it is granted. */
    virtual void OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec);

    /**
     * Ends the activation: OnGameplayAbilityEnded fires (then is cleared), the ability's timers are cleared, its
     * active tasks end (newest first), and the component clears it as its animating ability and counts the
     * activation off the spec (destroying an InstancedPerExecution instance). Does nothing when the activation is
     * not running, so ending twice is safe.
     */
    virtual void EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
                            const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateEndAbility,
                            bool bWasCancelled);
    /** When the running activation can be cancelled: OnGameplayAbilityCancelled, then EndAbility (cancelled). */
    virtual void CancelAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
                               const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateCancelAbility);
    virtual bool CanBeCanceled() const;
    void SetCanBeCanceled(bool bCanBeCanceled);

    /** Content's end of the current activation; does nothing without one. */
    void K2_EndAbility();

    // Effects.

    /** A context naming the owner as instigator, the avatar as causer, this ability and the spec's source object. */
    virtual FGameplayEffectContextHandle MakeEffectContext(const FGameplayAbilitySpecHandle Handle,
                                                           const FGameplayAbilityActorInfo* ActorInfo) const;
    /**
     * A spec of GameplayEffectClass at Level, made by the owning component with this ability's context and carrying
     * the ability's tags as source spec tags. Invalid for an empty class or without current actor info.
     */
    FGameplayEffectSpecHandle MakeOutgoingGameplayEffectSpec(TSubclassOf<UGameplayEffect> GameplayEffectClass,
                                                             float Level = 1.0f) const;
    /**
     * Applies the spec to every target of every entry of TargetData, in order (FGameplayAbilityTargetData::
     * ApplyGameplayEffectSpec), and returns all handles in that order. Nothing without a valid spec, without current
     * actor info or off the authority.
     */
    TArray<FActiveGameplayEffectHandle>
    K2_ApplyGameplayEffectSpecToTarget(const FGameplayEffectSpecHandle EffectSpecHandle,
                                       FGameplayAbilityTargetDataHandle TargetData);

    // Montages and tasks.

    /** The montage the component plays for this ability (set by UAbilitySystemComponent::PlayMontage), or null. */
    UAnimMontage* GetCurrentMontage() const { return CurrentMontage; }
    void SetCurrentMontage(UAnimMontage* InCurrentMontage);

    /** The owning actor of the current actor info. */
    AActor* GetGameplayTaskOwner(const UGameplayTask* Task) const override;
    /** The avatar actor of the current actor info. */
    AActor* GetGameplayTaskAvatar(const UGameplayTask* Task) const override;
    /** An ability task made for this ability gets it as its ability, and the current actor info's component. */
    void OnGameplayTaskInitialized(UGameplayTask& Task) override;
    /** Active tasks are ended when the activation ends. */
    void OnGameplayTaskActivated(UGameplayTask& Task) override;
    void OnGameplayTaskDeactivated(UGameplayTask& Task) override;
    /** Called when one of the ability's tasks starts waiting for its avatar; the base does nothing. */
    virtual void NotifyAbilityTaskWaitingOnAvatar(UAbilityTask* AbilityTask);

    static void BindReflection(TClassBinder<UGameplayAbility>& B);

protected:
    /** The tasks activated for the running activation, ended (TaskOwnerEnded) when it ends. */
    TArray<UGameplayTask*> ActiveTasks;
    UAnimMontage* CurrentMontage = nullptr;

    /**
     * The activation's logic. The default raises K2_ActivateAbilityFromEvent when activated by an event and content
     * implements it, else K2_ActivateAbility when content implements it; an ability that implements only the event
     * form but gets no event ends cancelled; a native ability without either stays active until ended.
     */
    virtual void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
                                 const FGameplayAbilityActivationInfo ActivationInfo,
                                 const FGameplayEventData* TriggerEventData);
    virtual void PreActivate(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
                             const FGameplayAbilityActivationInfo ActivationInfo,
                             FOnGameplayAbilityEnded::FDelegate* OnGameplayAbilityEndedDelegate,
                             const FGameplayEventData* TriggerEventData);
    /** False when that activation is not running (ended already, or never started). */
    bool IsEndAbilityValid(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo) const;

    /** Script event: content's activation logic. */
    void K2_ActivateAbility();
    /** Script event: content's activation logic for an activation by a gameplay event. */
    void K2_ActivateAbilityFromEvent(const FGameplayEventData& EventData);

private:
    void SetCurrentInfo(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
                        const FGameplayAbilityActivationInfo& ActivationInfo);
    /** Ends every active task (TaskOwnerEnded), newest first. */
    void EndActiveTasks();
    /** True when a content class implements the script event Name. */
    bool HasContentImplementation(FName EventName) const;

    bool bIsActive = false;
    bool bIsCancelable = true;
};
