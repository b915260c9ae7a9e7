#pragma once

#include "AbilityTestTypes.h"
#include "GameplayAbilities/GameplayAbility.h"

/**
 * Content ability (InstancedPerActor, tagged "Test.Ability.Attack.Melee") whose K2_ActivateAbility override records
 * the object that ran each activation. Tests clear ActivatedObjects first.
 */
class UTestContentAbility : public UGameplayAbility
{
    DECLARE_CLASS(UTestContentAbility, UGameplayAbility)

public:
    explicit UTestContentAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    static TArray<UGameplayAbility*> ActivatedObjects;

    void RecordActivation();

    static void BindReflection(TClassBinder<UTestContentAbility>& B);
};

/** InstancedPerExecution, tagged "Test.Ability.Attack.Ranged"; blocked while the owner has "Test.State.Stunned". */
class UTestRangedAbility : public UTestContentAbility
{
    DECLARE_CLASS(UTestRangedAbility, UTestContentAbility)
public:
    explicit UTestRangedAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** NonInstanced: activations run on the class default object. */
class UTestNonInstancedAbility : public UTestContentAbility
{
    DECLARE_CLASS(UTestNonInstancedAbility, UTestContentAbility)
public:
    explicit UTestNonInstancedAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** InstancedPerActor with a replicated instance. */
class UTestReplicatedAbility : public UTestContentAbility
{
    DECLARE_CLASS(UTestReplicatedAbility, UTestContentAbility)
public:
    explicit UTestReplicatedAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Instant: Health - 25. */
class UTestDamageEffect : public UGameplayEffect
{
    DECLARE_CLASS(UTestDamageEffect, UGameplayEffect)
public:
    explicit UTestDamageEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** An actor with a component and a set, found without the interface. */
class ATestSetActor : public AActor
{
    DECLARE_CLASS(ATestSetActor, AActor)

public:
    explicit ATestSetActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    UAbilitySystemComponent* AbilitySystemComponent = nullptr;
    UTestAttributeSet* AttributeSet = nullptr;

    static void BindReflection(TClassBinder<ATestSetActor>& B);
};
