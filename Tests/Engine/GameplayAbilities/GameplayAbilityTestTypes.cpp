/*
 * Sets up test abilities, a damage effect and an actor whose constructors fill in the defaults
 * that tests rely on. The other abilities derive from UTestContentAbility, so its constructor runs
 * first and they change just what differs. Their activations reach one shared static array through
 * the reflected override bound in BindReflection.
 */
#include "GameplayAbilityTestTypes.h"

// Abilities

TArray<UGameplayAbility*> UTestContentAbility::ActivatedObjects;

UTestContentAbility::UTestContentAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerActor;
    AbilityTags.AddTag(TestTag("Test.Ability.Attack.Melee"));
}

void UTestContentAbility::RecordActivation()
{
    // The array is static, so activations of the derived abilities land in it too, in the order
    // they ran.
    ActivatedObjects.Add(this);
}

void UTestContentAbility::BindReflection(TClassBinder<UTestContentAbility>& B)
{
    B.Override(&ThisClass::K2_ActivateAbility, &ThisClass::RecordActivation);
}

IMPLEMENT_CONTENT_CLASS(UTestContentAbility, "/Game/Tests")

UTestRangedAbility::UTestRangedAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerExecution;
    // The parent constructor has already added the melee tag; without this reset the ability would
    // carry both attack tags.
    AbilityTags.Reset();
    AbilityTags.AddTag(TestTag("Test.Ability.Attack.Ranged"));
    ActivationBlockedTags.AddTag(TestTag("Test.State.Stunned"));
}
IMPLEMENT_CONTENT_CLASS(UTestRangedAbility, "/Game/Tests")

UTestNonInstancedAbility::UTestNonInstancedAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // The melee tag from the parent constructor stays.
    InstancingPolicy = EGameplayAbilityInstancingPolicy::NonInstanced;
}
IMPLEMENT_CONTENT_CLASS(UTestNonInstancedAbility, "/Game/Tests")

UTestReplicatedAbility::UTestReplicatedAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // InstancingPolicy keeps the parent's InstancedPerActor.
    ReplicationPolicy = EGameplayAbilityReplicationPolicy::ReplicateYes;
}
IMPLEMENT_CONTENT_CLASS(UTestReplicatedAbility, "/Game/Tests")

// Effects

UTestDamageEffect::UTestDamageEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // Additive with a negative magnitude: Health 100 becomes 100 + (-25) = 75.
    Modifiers.Add(FGameplayModifierInfo(UTestAttributeSet::GetHealthAttribute(), EGameplayModOp::Additive, -25.0f));
}
IMPLEMENT_CONTENT_CLASS(UTestDamageEffect, "/Game/Tests")

// Actors

ATestSetActor::ATestSetActor(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // Default subobjects can be created only while the constructor runs.
    AbilitySystemComponent = CreateDefaultSubobject<UAbilitySystemComponent>("AbilitySystemComponent");
    AttributeSet = CreateDefaultSubobject<UTestAttributeSet>("AttributeSet");
}

void ATestSetActor::BindReflection(TClassBinder<ATestSetActor>& B)
{
    VM_PROPERTY(B, AbilitySystemComponent, EPropertyFlags::Instanced);
    VM_PROPERTY(B, AttributeSet, EPropertyFlags::Instanced);
}

IMPLEMENT_CLASS(ATestSetActor, "/Script/GameplayAbilitiesTests")
