#pragma once

#include "Engine/GameFramework/Actor.h"
#include "Engine/GameFramework/Character.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/AbilitySystemInterface.h"
#include "GameplayAbilities/AttributeSet.h"
#include "GameplayAbilities/GameplayEffect.h"
#include "GameplayAbilities/GameplayEffectExecutionCalculation.h"
#include "GameplayAbilities/GameplayEffectModCallbackData.h"

/** What an attribute set hook saw: the attribute's name, the operation and the value or magnitude. */
struct FHookCall
{
    FString Attribute;
    EGameplayModOp::Type ModifierOp = EGameplayModOp::Additive;
    float Value = 0.0f;

    bool operator==(const FHookCall& Other) const
    {
        return Attribute == Other.Attribute && ModifierOp == Other.ModifierOp && Value == Other.Value;
    }
};

/** Health (100), Armor (10) and Power (10); records every hook call. */
class UTestAttributeSet : public UAttributeSet
{
    DECLARE_CLASS(UTestAttributeSet, UAttributeSet)

public:
    explicit UTestAttributeSet(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    FGameplayAttributeData Health;
    FGameplayAttributeData Armor;
    FGameplayAttributeData Power;

    static FGameplayAttribute GetHealthAttribute();
    static FGameplayAttribute GetArmorAttribute();
    static FGameplayAttribute GetPowerAttribute();

    /** PreAttributeChange calls: attribute and new current value. */
    TArray<FHookCall> PreChanges;
    /** PostGameplayEffectExecute calls: attribute, operation and magnitude. */
    TArray<FHookCall> PostExecutes;
    /** When set, PreGameplayEffectExecute refuses modifiers of Armor. */
    bool bRejectArmorExecutes = false;

    void PreAttributeChange(const FGameplayAttribute& Attribute, float& NewValue) override;
    bool PreGameplayEffectExecute(FGameplayEffectModCallbackData& Data) override;
    void PostGameplayEffectExecute(const FGameplayEffectModCallbackData& Data) override;

    static void BindReflection(TClassBinder<UTestAttributeSet>& B);
};

/** An actor reporting its component through the interface, with the component and a set as default subobjects. */
class ATestAbilityActor : public AActor, public IAbilitySystemInterface
{
    DECLARE_CLASS(ATestAbilityActor, AActor)

public:
    explicit ATestAbilityActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    UAbilitySystemComponent* AbilitySystemComponent = nullptr;
    UTestAttributeSet* AttributeSet = nullptr;
    /** When set, the actor reports no component although it has one. */
    bool bReportNoComponent = false;

    UAbilitySystemComponent* GetAbilitySystemComponent() const override
    {
        return bReportNoComponent ? nullptr : AbilitySystemComponent;
    }

    static void BindReflection(TClassBinder<ATestAbilityActor>& B);
};

/** A character reporting its component through the interface. */
class ATestAbilityCharacter : public ACharacter, public IAbilitySystemInterface
{
    DECLARE_CLASS(ATestAbilityCharacter, ACharacter)

public:
    explicit ATestAbilityCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    UAbilitySystemComponent* AbilitySystemComponent = nullptr;

    UAbilitySystemComponent* GetAbilitySystemComponent() const override { return AbilitySystemComponent; }

    static void BindReflection(TClassBinder<ATestAbilityCharacter>& B);
};

/** An actor with a component but without the interface. */
class ATestPlainActor : public AActor
{
    DECLARE_CLASS(ATestPlainActor, AActor)

public:
    explicit ATestPlainActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    UAbilitySystemComponent* AbilitySystemComponent = nullptr;

    static void BindReflection(TClassBinder<ATestPlainActor>& B);
};

// Content effects.

/** Instant: Health + 10 × level scale (1 at level 1, 3 at level 5). */
class UInstantAddHealthEffect : public UGameplayEffect
{
    DECLARE_CLASS(UInstantAddHealthEffect, UGameplayEffect)
public:
    explicit UInstantAddHealthEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Instant: Health × 1.5 then Armor + 4. */
class UInstantMultiplyHealthEffect : public UGameplayEffect
{
    DECLARE_CLASS(UInstantMultiplyHealthEffect, UGameplayEffect)
public:
    explicit UInstantMultiplyHealthEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Instant: Health overridden to 7 × level. */
class UInstantOverrideHealthEffect : public UGameplayEffect
{
    DECLARE_CLASS(UInstantOverrideHealthEffect, UGameplayEffect)
public:
    explicit UInstantOverrideHealthEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** 2 seconds at level 1 (4 at level 2): Health + 50, grants "Test.Buff.Shield". */
class UDurationShieldEffect : public UGameplayEffect
{
    DECLARE_CLASS(UDurationShieldEffect, UGameplayEffect)
public:
    explicit UDurationShieldEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Infinite: Health × 2, grants "Test.Buff.Rage". */
class UInfiniteRageEffect : public UGameplayEffect
{
    DECLARE_CLASS(UInfiniteRageEffect, UGameplayEffect)
public:
    explicit UInfiniteRageEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Infinite: Health overridden to 1. */
class UInfiniteOverrideHealthEffect : public UGameplayEffect
{
    DECLARE_CLASS(UInfiniteOverrideHealthEffect, UGameplayEffect)
public:
    explicit UInfiniteOverrideHealthEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** What UContentStrikeExecution read in its last run. */
struct FStrikeReadings
{
    bool bSourceSnapshotFound = false;
    float SourceSnapshot = -1.0f;
    bool bSourceLiveFound = false;
    float SourceLive = -1.0f;
    bool bTargetFound = false;
    float Target = -1.0f;
    bool bUndeclaredFound = false;
    float Undeclared = -1.0f;
    FGameplayTagContainer SourceTags;
    FGameplayTagContainer TargetTags;
};

/** Captures the source's Power as a snapshot and live, and the target's Armor; emits nothing natively. */
class UTestStrikeExecution : public UGameplayEffectExecutionCalculation
{
    DECLARE_CLASS(UTestStrikeExecution, UGameplayEffectExecutionCalculation)
public:
    explicit UTestStrikeExecution(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    static FGameplayEffectAttributeCaptureDefinition SourcePowerSnapshot();
    static FGameplayEffectAttributeCaptureDefinition SourcePowerLive();
    static FGameplayEffectAttributeCaptureDefinition TargetArmor();
};

/** Content override of Execute: Health − (snapshot Power − target Armor), and records what it read. */
class UContentStrikeExecution : public UTestStrikeExecution
{
    DECLARE_CLASS(UContentStrikeExecution, UTestStrikeExecution)
public:
    explicit UContentStrikeExecution(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    static FStrikeReadings LastReadings;

    void Strike(const FGameplayEffectCustomExecutionParameters& ExecutionParams,
                FGameplayEffectCustomExecutionOutput& OutExecutionOutput) const;

    static void BindReflection(TClassBinder<UContentStrikeExecution>& B);
};

/** Instant: runs UContentStrikeExecution with the snapshot Power doubled by a scoped modifier. */
class UStrikeEffect : public UGameplayEffect
{
    DECLARE_CLASS(UStrikeEffect, UGameplayEffect)
public:
    explicit UStrikeEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** The tags the tests use, registered on first use. */
FGameplayTag TestTag(const char* Name);
