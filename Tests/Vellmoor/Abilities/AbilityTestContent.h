#pragma once

#include "Abilities/RPGAbilitySystemComponent.h"
#include "Abilities/RPGGameplayAbility.h"
#include "Abilities/RPGTargetType.h"
#include "Abilities/RPGTargetType_UseOwner.h"
#include "Characters/RPGCharacterBase.h"
#include "CoreUObject/DelegateHandle.h"
#include "Engine/Collision/HitResult.h"
#include "Engine/GameFramework/Actor.h"
#include "GameplayAbilities/AbilitySystemInterface.h"
#include "GameplayAbilities/GameplayEffect.h"
#include "GameplayAbilities/GameplayEventData.h"
#include "GameplayTags/GameplayTagContainer.h"
#include "TestGameplayTags.h"

/**
 * What the ability tests watched happen, in order: "GetTargets" from the recording target type, "MakeOutgoingSpec"
 * from the recording component. Each test fixture clears it (ResetAbilityTestRecords).
 */
extern TArray<FString> GAbilityTestLog;
/** Clears GAbilityTestLog and the recording target type's calls and targets. */
void ResetAbilityTestRecords();

// Actors

/** One OnDamaged a fighter received. */
struct FDamageTaken
{
    float Amount = 0.0f;
    FHitResult HitInfo;
    FGameplayTagContainer DamageTags;
    ARPGCharacterBase* InstigatorCharacter = nullptr;
    AActor* DamageCauser = nullptr;
};

/** A content character that records every OnDamaged it receives. */
class ATestFighter : public ARPGCharacterBase
{
    DECLARE_CLASS(ATestFighter, ARPGCharacterBase)

public:
    explicit ATestFighter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    TArray<FDamageTaken> DamageTaken;

    void HandleDamaged(float DamageAmount, const FHitResult& HitInfo, const FGameplayTagContainer& DamageTags,
                       ARPGCharacterBase* InstigatorCharacter, AActor* DamageCauser);

    static void BindReflection(TClassBinder<ATestFighter>& Binder);
};

/** An actor that is no character and reports ReportedComponent (none until a test sets it) through the interface. */
class ATestAbilityOwner : public AActor, public IAbilitySystemInterface
{
    DECLARE_CLASS(ATestAbilityOwner, AActor)

public:
    explicit ATestAbilityOwner(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    UAbilitySystemComponent* ReportedComponent = nullptr;

    UAbilitySystemComponent* GetAbilitySystemComponent() const override { return ReportedComponent; }

    static void BindReflection(TClassBinder<ATestAbilityOwner>& Binder);
};

/** Gives Actor a registered component of Class (its actor info then names Actor as owner and avatar). */
UAbilitySystemComponent* AddAbilitySystem(AActor* Actor, UClass* Class);

/** The game's component, logging "MakeOutgoingSpec" to GAbilityTestLog for every spec it makes. */
class UTestRecordingAbilitySystemComponent : public URPGAbilitySystemComponent
{
    DECLARE_CLASS(UTestRecordingAbilitySystemComponent, URPGAbilitySystemComponent)

public:
    explicit UTestRecordingAbilitySystemComponent(
        const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    FGameplayEffectSpecHandle MakeOutgoingSpec(TSubclassOf<UGameplayEffect> GameplayEffectClass, float Level,
                                               FGameplayEffectContextHandle Context) const override;
};

// Target types

/** One GetTargets call of the recording target type, as it arrived. */
struct FTargetingCall
{
    ARPGCharacterBase* TargetingCharacter = nullptr;
    AActor* TargetingActor = nullptr;
    FGameplayEventData EventData;
    int32 HitsOnEntry = 0;
    int32 ActorsOnEntry = 0;
};

/** Content target type: records each call (and logs "GetTargets"), then appends HitsToAdd and ActorsToAdd. */
class UTestRecordingTargetType : public URPGTargetType
{
    DECLARE_CLASS(UTestRecordingTargetType, URPGTargetType)

public:
    explicit UTestRecordingTargetType(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    static TArray<FTargetingCall> Calls;
    static TArray<FHitResult> HitsToAdd;
    static TArray<AActor*> ActorsToAdd;

    void RecordTargets(ARPGCharacterBase* TargetingCharacter, AActor* TargetingActor, FGameplayEventData EventData,
                       TArray<FHitResult>& OutHitResults, TArray<AActor*>& OutActors) const;

    static void BindReflection(TClassBinder<UTestRecordingTargetType>& Binder);
};

/** Content subclass of UseOwner whose GetTargets asks its parent, then adds the event's target. */
class UTestOwnerAndEventTargetType : public URPGTargetType_UseOwner
{
    DECLARE_CLASS(UTestOwnerAndEventTargetType, URPGTargetType_UseOwner)

public:
    explicit UTestOwnerAndEventTargetType(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    void OwnerThenEventTarget(ARPGCharacterBase* TargetingCharacter, AActor* TargetingActor,
                              FGameplayEventData EventData, TArray<FHitResult>& OutHitResults,
                              TArray<AActor*>& OutActors) const;

    static void BindReflection(TClassBinder<UTestOwnerAndEventTargetType>& Binder);
};

/** Content subclass of UseOwner whose GetTargets adds the event's target and never asks its parent. */
class UTestEventTargetOnlyType : public URPGTargetType_UseOwner
{
    DECLARE_CLASS(UTestEventTargetOnlyType, URPGTargetType_UseOwner)

public:
    explicit UTestEventTargetOnlyType(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    void EventTargetOnly(ARPGCharacterBase* TargetingCharacter, AActor* TargetingActor, FGameplayEventData EventData,
                         TArray<FHitResult>& OutHitResults, TArray<AActor*>& OutActors) const;

    static void BindReflection(TClassBinder<UTestEventTargetOnlyType>& Binder);
};

// Effects

/**
 * The melee hit: instant, runs the game's damage execution with a scoped Damage of 10 × level (levels 1 to 10),
 * tagged "Test.Effect.Melee".
 */
class UTestMeleeDamageEffect : public UGameplayEffect
{
    DECLARE_CLASS(UTestMeleeDamageEffect, UGameplayEffect)
public:
    explicit UTestMeleeDamageEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Infinite: AttackPower + 5. Lasting, so applying it returns a valid handle. */
class UTestAttackBuffEffect : public UGameplayEffect
{
    DECLARE_CLASS(UTestAttackBuffEffect, UGameplayEffect)
public:
    explicit UTestAttackBuffEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Infinite: DefensePower + 5. */
class UTestDefenseBuffEffect : public UGameplayEffect
{
    DECLARE_CLASS(UTestDefenseBuffEffect, UGameplayEffect)
public:
    explicit UTestDefenseBuffEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Abilities

/**
 * The content melee attack: tagged "Ability.Melee", one instance per actor. Its container under
 * "Event.Montage.Attack" hits what the event names (UseEventData) with UTestMeleeDamageEffect. Its activation
 * listens for "Event.Montage.Attack" on its component, and each such event applies that container (called by name,
 * as script calls it) with the event's data at the ability's level, keeping the returned handles.
 */
class UTestMeleeAbility : public URPGGameplayAbility
{
    DECLARE_CLASS(UTestMeleeAbility, URPGGameplayAbility)

public:
    explicit UTestMeleeAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The result of each ApplyEffectContainer, one entry per event handled. */
    TArray<TArray<FActiveGameplayEffectHandle>> AppliedEffects;

    void ListenForMontageEvents();
    void HandleMontageEvent(FGameplayTag EventTag, const FGameplayEventData* Payload);

    static void BindReflection(TClassBinder<UTestMeleeAbility>& Binder);

private:
    FDelegateHandle MontageEventHandle;
};

/**
 * Content ability for the container operations: tagged "Ability.Melee.Combo", blocked while the owner has
 * "State.Stunned", one instance per actor, no activation logic. Containers:
 * - "Container.Strike": UTestRecordingTargetType; UTestAttackBuffEffect, UTestDefenseBuffEffect;
 * - "Container.Self": UseOwner; UTestAttackBuffEffect;
 * - "Container.Untargeted": no target type; UTestAttackBuffEffect, UTestDefenseBuffEffect;
 * - "Container.Gap": no target type; UTestAttackBuffEffect, an unset entry, UTestDefenseBuffEffect;
 * - "Container.Nobody": the base target type; UTestAttackBuffEffect.
 */
class UTestContainerAbility : public URPGGameplayAbility
{
    DECLARE_CLASS(UTestContainerAbility, URPGGameplayAbility)

public:
    explicit UTestContainerAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Content ability with no containers: tagged "Ability.Melee.Idle", a new instance per activation. */
class UTestIdleAbility : public URPGGameplayAbility
{
    DECLARE_CLASS(UTestIdleAbility, URPGGameplayAbility)

public:
    explicit UTestIdleAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Content ability of the engine's class, not the game's: tagged "Ability.Melee.Engine", one instance per actor. */
class UTestEngineAbility : public UGameplayAbility
{
    DECLARE_CLASS(UTestEngineAbility, UGameplayAbility)

public:
    explicit UTestEngineAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
