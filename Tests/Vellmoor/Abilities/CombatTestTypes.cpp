/*
 * Supplies what the combat tests act on: combatants that log their script events, a trap actor
 * that is no character, and small gameplay effects with fixed numbers. An event raised by the
 * character base reaches a handler through the bindings made in BindReflection, and the handler
 * passes it to Record, which appends one entry to Events. Summary later reduces that list to names
 * and values for comparison. The code here only appends to Events, so a test that strikes twice
 * resets the list itself. Effects get their whole definition in their constructors, and a test
 * selects one by its class.
 */
#include "CombatTestTypes.h"

#include "Abilities/RPGDamageExecution.h"
#include "Engine/Components/CharacterMovementComponent.h"
#include "GameplayTags/GameplayTagsManager.h"

#include <limits>

// Asks the tags manager on each call and keeps no copy, so effect constructors may run in any
// order. Both damage effects name "Test.Damage", so registering a name again has to be acceptable.
FGameplayTag CombatTag(const char* Name)
{
    return UGameplayTagsManager::Get().AddNativeGameplayTag(FName(Name));
}

// Combatant

ATestCombatant::ATestCombatant(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

// Ties each script event of the base to the handler with the same parameters. The handlers
// override nothing in the C++ sense, so an event left out here would never reach Events.
void ATestCombatant::BindReflection(TClassBinder<ATestCombatant>& Binder)
{
    Binder.Override(&ThisClass::OnDamaged, &ThisClass::HandleDamaged);
    Binder.Override(&ThisClass::OnHealthChanged, &ThisClass::HandleHealthChanged);
    Binder.Override(&ThisClass::OnManaChanged, &ThisClass::HandleManaChanged);
    Binder.Override(&ThisClass::OnMoveSpeedChanged, &ThisClass::HandleMoveSpeedChanged);
}

// Keeps the order of arrival, so comparing two summaries also checks which event came first. Tags,
// hit data and the seen values are dropped, and the result is a copy that outlives a reset of
// Events. Values are later compared with exact float equality.
TArray<FEventSummary> ATestCombatant::Summary() const
{
    TArray<FEventSummary> Result;
    for (const FCombatEvent& Event : Events)
    {
        Result.Add(FEventSummary{Event.Name, Event.Value});
    }
    return Result;
}

// Runs inside the handler, so the seen values tell a test whether an attribute had already changed
// when its event was raised. Reading them after the strike would show only the final state.
void ATestCombatant::Record(const char* Name, float Value, const FGameplayTagContainer& Tags)
{
    // The reference points into the array's storage and is good only until Events grows again, so
    // nothing may be added to Events before the last field is filled.
    FCombatEvent& Event = Events.Emplace_GetRef();
    Event.Name = Name;
    Event.Value = Value;
    Event.Tags = Tags;
    Event.HealthSeen = GetHealth();
    Event.ManaSeen = GetMana();
    // Taken from the movement component rather than from GetMoveSpeed, so it shows the speed that
    // movement really uses at this moment, which can differ from the attribute.
    Event.MaxWalkSpeedSeen = GetCharacterMovement()->MaxWalkSpeed;
}

void ATestCombatant::HandleDamaged(float DamageAmount, const FHitResult& HitInfo,
                                   const FGameplayTagContainer& DamageTags, ARPGCharacterBase* InstigatorCharacter,
                                   AActor* DamageCauser)
{
    Record("OnDamaged", DamageAmount, DamageTags);
    // Record has just appended this event, so Last is the same entry. The three fields below keep
    // their defaults for the other kinds of event.
    FCombatEvent& Event = Events.Last();
    Event.HitInfo = HitInfo;
    Event.InstigatorCharacter = InstigatorCharacter;
    Event.DamageCauser = DamageCauser;
}

void ATestCombatant::HandleHealthChanged(float DeltaValue, const FGameplayTagContainer& EventTags)
{
    Record("OnHealthChanged", DeltaValue, EventTags);
}

void ATestCombatant::HandleManaChanged(float DeltaValue, const FGameplayTagContainer& EventTags)
{
    Record("OnManaChanged", DeltaValue, EventTags);
}

void ATestCombatant::HandleMoveSpeedChanged(float DeltaValue, const FGameplayTagContainer& EventTags)
{
    Record("OnMoveSpeedChanged", DeltaValue, EventTags);
}

IMPLEMENT_CONTENT_CLASS(ATestCombatant, "/Game/Tests")

ATestSwiftCombatant::ATestSwiftCombatant(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

// With a MoveSpeed of 300 this returns 600, so a caller going through the virtual getter can be
// told from one that reads the attribute directly, which still gets 300.
float ATestSwiftCombatant::GetMoveSpeed() const
{
    return 2.0f * Super::GetMoveSpeed();
}

IMPLEMENT_CLASS(ATestSwiftCombatant, "/Script/VellmoorTests")

// Trap

ATestTrapActor::ATestTrapActor(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // Both objects are default subobjects of the same actor. The set is not handed to the
    // component here.
    AbilitySystemComponent = CreateDefaultSubobject<URPGAbilitySystemComponent>("AbilitySystemComponent");
    AttributeSet = CreateDefaultSubobject<URPGAttributeSet>("AttributeSet");
}

UAbilitySystemComponent* ATestTrapActor::GetAbilitySystemComponent() const
{
    return AbilitySystemComponent;
}

void ATestTrapActor::BindReflection(TClassBinder<ATestTrapActor>& Binder)
{
    Binder.Interface<IAbilitySystemInterface>();
    // Instanced marks the component and the set as objects belonging to each actor, not references
    // shared with the class default object.
    VM_PROPERTY(Binder, AbilitySystemComponent, EPropertyFlags::Instanced);
    VM_PROPERTY(Binder, AttributeSet, EPropertyFlags::Instanced);
}

IMPLEMENT_CONTENT_CLASS(ATestTrapActor, "/Game/Tests")

// Effects

namespace
{
// The magnitude is a plain constant with no curve behind it, so it does not vary with the effect's
// level.
void AddModifier(UGameplayEffect& Effect, const FGameplayAttribute& Attribute, EGameplayModOp::Type Op, float Magnitude)
{
    Effect.Modifiers.Add(FGameplayModifierInfo(Attribute, Op, FScalableFloat(Magnitude)));
}

// Returned by value, so each effect owns its definition and can extend it without altering
// another's.
FGameplayEffectExecutionDefinition DamageExecution()
{
    FGameplayEffectExecutionDefinition Execution;
    Execution.CalculationClass = URPGDamageExecution::StaticClass();
    return Execution;
}
} // namespace

UTestDamageEffect::UTestDamageEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // There are no modifiers beside the execution, so the amount dealt comes wholly from the
    // damage formula.
    Executions.Add(DamageExecution());
    InheritableGameplayEffectTags.AddTag(CombatTag("Test.Damage"));
}
IMPLEMENT_CONTENT_CLASS(UTestDamageEffect, "/Game/Tests")

UTestWeaponDamageEffect::UTestWeaponDamageEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    FGameplayEffectExecutionDefinition Execution = DamageExecution();
    // The modifier names the very capture definition the execution uses, and it alters only the
    // captured number, not the attribute. With attack 10, defense 5 and an attacker's Damage of 5,
    // the formula sees 5 + 20 = 25 and deals 10 / 5 x 25 = 50.
    Execution.CalculationModifiers.Add(FGameplayEffectExecutionScopedModifierInfo(
        URPGDamageExecution::GetDamageCaptures().DamageDef, EGameplayModOp::Additive, FScalableFloat(20.0f)));
    // Add stores a copy, so the scoped modifier has to be in place before this line.
    Executions.Add(Execution);
    InheritableGameplayEffectTags.AddTag(CombatTag("Test.Damage"));
}
IMPLEMENT_CONTENT_CLASS(UTestWeaponDamageEffect, "/Game/Tests")

#define IMPLEMENT_TEST_MODIFIER_EFFECT(TClass, AttributeName, Op, Magnitude)                                           \
    TClass::TClass(const FObjectInitializer& ObjectInitializer)                                                        \
        : Super(ObjectInitializer)                                                                                     \
    {                                                                                                                  \
        AddModifier(*this, URPGAttributeSet::Get##AttributeName##Attribute(), EGameplayModOp::Op, Magnitude);          \
    }                                                                                                                  \
    IMPLEMENT_CONTENT_CLASS(TClass, "/Game/Tests")

IMPLEMENT_TEST_MODIFIER_EFFECT(UTestDamage30Effect, Damage, Additive, 30.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestDamageMinus5Effect, Damage, Additive, -5.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestDamage0Effect, Damage, Additive, 0.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestHeal40Effect, Health, Additive, 40.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestHealthTimes2Effect, Health, Multiplicitive, 2.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestHealthOverride150Effect, Health, Override, 150.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestHealthMinus500Effect, Health, Additive, -500.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestHealthTimesNaNEffect, Health, Multiplicitive,
                               std::numeric_limits<float>::quiet_NaN())
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestMana30Effect, Mana, Additive, 30.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestManaOverride500Effect, Mana, Override, 500.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestMoveSpeed399Effect, MoveSpeed, Additive, 399.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestMoveSpeedTimes3Effect, MoveSpeed, Multiplicitive, 3.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestMoveSpeedMinus50Effect, MoveSpeed, Additive, -50.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestAttackPower5Effect, AttackPower, Additive, 5.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestDefensePower5Effect, DefensePower, Additive, 5.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestMaxHealth100Effect, MaxHealth, Additive, 100.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestMaxHealthOverride10Effect, MaxHealth, Override, 10.0f)
IMPLEMENT_TEST_MODIFIER_EFFECT(UTestMaxMana100Effect, MaxMana, Additive, 100.0f)

UTestMaxHealthDoubledBuff::UTestMaxHealthDoubledBuff(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // Makes the doubling last as long as the effect is active: a MaxHealth of 100 reads 200 until
    // removal. As an instant effect it would change the base value for good.
    DurationPolicy = EGameplayEffectDurationType::Infinite;
    AddModifier(*this, URPGAttributeSet::GetMaxHealthAttribute(), EGameplayModOp::Multiplicitive, 2.0f);
}
IMPLEMENT_CONTENT_CLASS(UTestMaxHealthDoubledBuff, "/Game/Tests")
