/*
 * Supplies the attribute set, actors, effects and damage calculation that ability tests run
 * against. The attribute getters tie everything together: modifiers and capture definitions name
 * an attribute through them, and they find it by its reflected name. Effects are pure data filled
 * in by their constructors. A strike goes from UStrikeEffect through the reflected Execute
 * override to UContentStrikeExecution::Strike, which stores its readings in a static and emits one
 * Health modifier. The set's hooks log what they receive, per instance.
 */
#include "AbilityTestTypes.h"

#include "GameplayAbilities/GameplayEffectCustomExecutionOutput.h"
#include "GameplayAbilities/GameplayEffectCustomExecutionParameters.h"
#include "GameplayAbilities/GameplayEffectSpec.h"

// Attribute set

UTestAttributeSet::UTestAttributeSet(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
    , Health(100.0f)
    , Armor(10.0f)
    , Power(10.0f)
{
}

FGameplayAttribute UTestAttributeSet::GetHealthAttribute()
{
    // The lookup goes by string, so the name must stay in step with the property bound in
    // BindReflection. The static keeps the first call's result for the rest of the run; the Armor
    // and Power getters work the same way.
    static FProperty* Property = FindAttributeProperty(StaticClass(), "Health");
    return Property;
}

FGameplayAttribute UTestAttributeSet::GetArmorAttribute()
{
    static FProperty* Property = FindAttributeProperty(StaticClass(), "Armor");
    return Property;
}

FGameplayAttribute UTestAttributeSet::GetPowerAttribute()
{
    static FProperty* Property = FindAttributeProperty(StaticClass(), "Power");
    return Property;
}

void UTestAttributeSet::PreAttributeChange(const FGameplayAttribute& Attribute, float& NewValue)
{
    // This hook is given no operation, so Additive is just a filler and a comparison with an
    // expected FHookCall must use it too. NewValue is a reference that could be changed here; it
    // is left as it came, so nothing is clamped.
    PreChanges.Add(FHookCall{Attribute.GetName(), EGameplayModOp::Additive, NewValue});
}

bool UTestAttributeSet::PreGameplayEffectExecute(FGameplayEffectModCallbackData& Data)
{
    // Returning false refuses this one modifier. With the flag set, UInstantMultiplyHealthEffect
    // still gets its Health modifier through, while its Armor modifier is turned down.
    return !(bRejectArmorExecutes && Data.EvaluatedData.Attribute == GetArmorAttribute());
}

void UTestAttributeSet::PostGameplayEffectExecute(const FGameplayEffectModCallbackData& Data)
{
    // The value stored is the modifier's magnitude and not the resulting attribute: multiplying
    // Health by 1.5 logs 1.5, not 150.
    PostExecutes.Add(
        FHookCall{Data.EvaluatedData.Attribute.GetName(), Data.EvaluatedData.ModifierOp, Data.EvaluatedData.Magnitude});
}

void UTestAttributeSet::BindReflection(TClassBinder<UTestAttributeSet>& B)
{
    // These registered names are what the attribute getters search for.
    VM_PROPERTY(B, Health, EPropertyFlags::BlueprintReadOnlyAccess);
    VM_PROPERTY(B, Armor, EPropertyFlags::BlueprintReadOnlyAccess);
    VM_PROPERTY(B, Power, EPropertyFlags::BlueprintReadOnlyAccess);
}

IMPLEMENT_CLASS(UTestAttributeSet, "/Script/GameplayAbilitiesTests")

// Actors

ATestAbilityActor::ATestAbilityActor(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // Created as a default subobject, so each spawned actor has its own component and attribute
    // set from construction on.
    AbilitySystemComponent = CreateDefaultSubobject<UAbilitySystemComponent>("AbilitySystemComponent");
    AbilitySystemComponent->SetIsReplicated(true);
    AttributeSet = CreateDefaultSubobject<UTestAttributeSet>("AttributeSet");
}

void ATestAbilityActor::BindReflection(TClassBinder<ATestAbilityActor>& B)
{
    VM_PROPERTY(B, AbilitySystemComponent, EPropertyFlags::Instanced);
    VM_PROPERTY(B, AttributeSet, EPropertyFlags::Instanced);
    // Inheriting the interface in C++ is separate from declaring it to the reflection system; this
    // line does the latter.
    B.Interface<IAbilitySystemInterface>();
}

IMPLEMENT_CLASS(ATestAbilityActor, "/Script/GameplayAbilitiesTests")

ATestAbilityCharacter::ATestAbilityCharacter(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // Unlike ATestAbilityActor, no attribute set is created here, so a test that needs Health has
    // to add one.
    AbilitySystemComponent = CreateDefaultSubobject<UAbilitySystemComponent>("AbilitySystemComponent");
}

void ATestAbilityCharacter::BindReflection(TClassBinder<ATestAbilityCharacter>& B)
{
    VM_PROPERTY(B, AbilitySystemComponent, EPropertyFlags::Instanced);
    B.Interface<IAbilitySystemInterface>();
}

IMPLEMENT_CLASS(ATestAbilityCharacter, "/Script/GameplayAbilitiesTests")

ATestPlainActor::ATestPlainActor(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    AbilitySystemComponent = CreateDefaultSubobject<UAbilitySystemComponent>("AbilitySystemComponent");
}

void ATestPlainActor::BindReflection(TClassBinder<ATestPlainActor>& B)
{
    // No interface is declared, so code that wants this component has to find it on the actor by
    // other means.
    VM_PROPERTY(B, AbilitySystemComponent, EPropertyFlags::Instanced);
}

IMPLEMENT_CLASS(ATestPlainActor, "/Script/GameplayAbilitiesTests")

// Effects

UInstantAddHealthEffect::UInstantAddHealthEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // The pairs are level and factor, and the factor multiplies the 10: level 1 adds 10 and level
    // 5 adds 30.
    Modifiers.Add(FGameplayModifierInfo(UTestAttributeSet::GetHealthAttribute(), EGameplayModOp::Additive,
                                        FScalableFloat(10.0f, {{1.0f, 1.0f}, {5.0f, 3.0f}})));
}
// Content classes are registered under a /Game path, the native ones above under /Script.
IMPLEMENT_CONTENT_CLASS(UInstantAddHealthEffect, "/Game/Tests")

UInstantMultiplyHealthEffect::UInstantMultiplyHealthEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // With the set's starting values, Health goes from 100 to 150 and Armor from 10 to 14.
    Modifiers.Add(FGameplayModifierInfo(UTestAttributeSet::GetHealthAttribute(), EGameplayModOp::Multiplicitive, 1.5f));
    Modifiers.Add(FGameplayModifierInfo(UTestAttributeSet::GetArmorAttribute(), EGameplayModOp::Additive, 4.0f));
}
IMPLEMENT_CONTENT_CLASS(UInstantMultiplyHealthEffect, "/Game/Tests")

UInstantOverrideHealthEffect::UInstantOverrideHealthEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // The old value plays no part: at level 1 Health becomes 7 and at level 10 it becomes 70.
    Modifiers.Add(FGameplayModifierInfo(UTestAttributeSet::GetHealthAttribute(), EGameplayModOp::Override,
                                        FScalableFloat(7.0f, {{1.0f, 1.0f}, {10.0f, 10.0f}})));
}
IMPLEMENT_CONTENT_CLASS(UInstantOverrideHealthEffect, "/Game/Tests")

UDurationShieldEffect::UDurationShieldEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // The policy has to be set for DurationMagnitude to count; the effects above leave it at its
    // default.
    DurationPolicy = EGameplayEffectDurationType::HasDuration;
    DurationMagnitude = FScalableFloat(2.0f, {{1.0f, 1.0f}, {2.0f, 2.0f}});
    // Holds while the effect is active, lifting a Health of 100 to 150, and lapses when it is
    // removed.
    Modifiers.Add(FGameplayModifierInfo(UTestAttributeSet::GetHealthAttribute(), EGameplayModOp::Additive, 50.0f));
    InheritableOwnedTagsContainer.AddTag(TestTag("Test.Buff.Shield"));
}
IMPLEMENT_CONTENT_CLASS(UDurationShieldEffect, "/Game/Tests")

UInfiniteRageEffect::UInfiniteRageEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    DurationPolicy = EGameplayEffectDurationType::Infinite;
    // A Health of 100 reads as 200 until something removes the effect, as it has no duration to
    // run out.
    Modifiers.Add(FGameplayModifierInfo(UTestAttributeSet::GetHealthAttribute(), EGameplayModOp::Multiplicitive, 2.0f));
    InheritableOwnedTagsContainer.AddTag(TestTag("Test.Buff.Rage"));
}
IMPLEMENT_CONTENT_CLASS(UInfiniteRageEffect, "/Game/Tests")

UInfiniteOverrideHealthEffect::UInfiniteOverrideHealthEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    DurationPolicy = EGameplayEffectDurationType::Infinite;
    Modifiers.Add(FGameplayModifierInfo(UTestAttributeSet::GetHealthAttribute(), EGameplayModOp::Override, 1.0f));
}
IMPLEMENT_CONTENT_CLASS(UInfiniteOverrideHealthEffect, "/Game/Tests")

// Execution

UTestStrikeExecution::UTestStrikeExecution(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // An execution can read just the captures listed here. Strike looks them up with the same
    // static functions, so a definition changed there changes in both places.
    RelevantAttributesToCapture.Add(SourcePowerSnapshot());
    RelevantAttributesToCapture.Add(SourcePowerLive());
    RelevantAttributesToCapture.Add(TargetArmor());
}

FGameplayEffectAttributeCaptureDefinition UTestStrikeExecution::SourcePowerSnapshot()
{
    // The last value selects a snapshot: Power is frozen when the spec is made, while
    // SourcePowerLive follows later changes. That flag is the sole difference between the two
    // definitions and keeps them apart as separate captures.
    return {UTestAttributeSet::GetPowerAttribute(), EGameplayEffectAttributeCaptureSource::Source, true};
}

FGameplayEffectAttributeCaptureDefinition UTestStrikeExecution::SourcePowerLive()
{
    return {UTestAttributeSet::GetPowerAttribute(), EGameplayEffectAttributeCaptureSource::Source, false};
}

FGameplayEffectAttributeCaptureDefinition UTestStrikeExecution::TargetArmor()
{
    return {UTestAttributeSet::GetArmorAttribute(), EGameplayEffectAttributeCaptureSource::Target, false};
}

IMPLEMENT_CLASS(UTestStrikeExecution, "/Script/GameplayAbilitiesTests")

FStrikeReadings UContentStrikeExecution::LastReadings;

UContentStrikeExecution::UContentStrikeExecution(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UContentStrikeExecution::Strike(const FGameplayEffectCustomExecutionParameters& ExecutionParams,
                                     FGameplayEffectCustomExecutionOutput& OutExecutionOutput) const
{
    const FGameplayEffectSpec& Spec = ExecutionParams.GetOwningSpec();
    FAggregatorEvaluateParameters EvaluationParameters;
    // Passed along so that modifiers with tag requirements can be judged against the tags of both
    // sides.
    EvaluationParameters.SourceTags = Spec.CapturedSourceTags.GetAggregatedTags();
    EvaluationParameters.TargetTags = Spec.CapturedTargetTags.GetAggregatedTags();

    FStrikeReadings Readings;
    // Each attempt reports whether the capture was found and writes the value through its last
    // argument. The two are stored separately, so a test can tell a missing capture from a value
    // that happens to be zero.
    Readings.bSourceSnapshotFound = ExecutionParams.AttemptCalculateCapturedAttributeMagnitude(
        SourcePowerSnapshot(), EvaluationParameters, Readings.SourceSnapshot);
    Readings.bSourceLiveFound = ExecutionParams.AttemptCalculateCapturedAttributeMagnitude(
        SourcePowerLive(), EvaluationParameters, Readings.SourceLive);
    Readings.bTargetFound = ExecutionParams.AttemptCalculateCapturedAttributeMagnitude(
        TargetArmor(), EvaluationParameters, Readings.Target);
    // Health is left out of RelevantAttributesToCapture on purpose of the check below: the
    // definition is well formed but was never declared.
    const FGameplayEffectAttributeCaptureDefinition Undeclared(UTestAttributeSet::GetHealthAttribute(),
                                                               EGameplayEffectAttributeCaptureSource::Target, false);
    Readings.bUndeclaredFound = ExecutionParams.AttemptCalculateCapturedAttributeMagnitude(
        Undeclared, EvaluationParameters, Readings.Undeclared);
    // The parameters hold pointers to the tag containers, so the tags are copied by value to
    // remain readable after the spec is gone.
    Readings.SourceTags = *EvaluationParameters.SourceTags;
    Readings.TargetTags = *EvaluationParameters.TargetTags;
    // Each run overwrites the static, so a test must read it before the next strike.
    LastReadings = Readings;

    // With default attributes and UStrikeEffect's doubling, Armor 10 minus snapshot Power 20 gives
    // -10, so Health drops from 100 to 90. If Armor exceeds Power the result is positive and the
    // strike heals.
    OutExecutionOutput.AddOutputModifier(FGameplayModifierEvaluatedData(
        UTestAttributeSet::GetHealthAttribute(), EGameplayModOp::Additive, Readings.Target - Readings.SourceSnapshot));
}

void UContentStrikeExecution::BindReflection(TClassBinder<UContentStrikeExecution>& B)
{
    // Strike does not override Execute in C++; this binding is what routes a call of Execute to
    // it.
    B.Override(&UGameplayEffectExecutionCalculation::Execute, &ThisClass::Strike);
}

IMPLEMENT_CONTENT_CLASS(UContentStrikeExecution, "/Game/Tests")

UStrikeEffect::UStrikeEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    FGameplayEffectExecutionDefinition Execution;
    Execution.CalculationClass = UContentStrikeExecution::StaticClass();
    // The modifier works on the captured value inside this execution alone, so the source's own
    // Power stays 10. It targets the snapshot definition, not the live one.
    Execution.CalculationModifiers.Add(FGameplayEffectExecutionScopedModifierInfo(
        UTestStrikeExecution::SourcePowerSnapshot(), EGameplayModOp::Multiplicitive, 2.0f));
    Executions.Add(Execution);
    // This tag describes the effect itself, whereas InheritableOwnedTagsContainer, used by the
    // buffs above, grants tags to the target.
    InheritableGameplayEffectTags.AddTag(TestTag("Test.Strike"));
}
IMPLEMENT_CONTENT_CLASS(UStrikeEffect, "/Game/Tests")
