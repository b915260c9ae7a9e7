/*
 * Supplies the actors, component, target types, effects and abilities that ability tests are put
 * together from, along with the records those tests read afterwards. The classes that take over a
 * reflected event bind a C++ method to it in BindReflection, so a call of the event reaches that
 * method. Abilities name their target types and effects by class, in containers keyed by gameplay
 * tag. The log and the recording target type's arrays are global state that outlives a test, so
 * they have to be reset before the next one starts.
 */
#include "AbilityTestContent.h"

#include "Abilities/RPGAttributeSet.h"
#include "Abilities/RPGDamageExecution.h"
#include "Abilities/RPGTargetType_UseEventData.h"
#include "CoreUObject/UObjectGlobals.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/GameplayEffectExecutionDefinition.h"
#include "GameplayAbilities/GameplayEffectExecutionScopedModifierInfo.h"
#include "GameplayAbilities/GameplayModifierInfo.h"

// One log for both the component and the target type, so entries from different objects keep their
// relative order: targeting followed by two specs reads GetTargets, MakeOutgoingSpec,
// MakeOutgoingSpec.
TArray<FString> GAbilityTestLog;

// ActorsToAdd holds raw pointers into one test's world, and HitsToAdd may refer to its actors too,
// so entries left behind would hand the next test actors that no longer exist.
void ResetAbilityTestRecords()
{
    GAbilityTestLog.Reset();
    UTestRecordingTargetType::Calls.Reset();
    UTestRecordingTargetType::HitsToAdd.Reset();
    UTestRecordingTargetType::ActorsToAdd.Reset();
}

// Actors

ATestFighter::ATestFighter(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

// Runs as OnDamaged once BindReflection has bound it. The hit and the tags arrive by reference and
// are stored as copies, so they can be read after the call; the two actors are kept as plain
// pointers and are readable only while those actors live.
void ATestFighter::HandleDamaged(float DamageAmount, const FHitResult& HitInfo, const FGameplayTagContainer& DamageTags,
                                 ARPGCharacterBase* InstigatorCharacter, AActor* DamageCauser)
{
    DamageTaken.Add(FDamageTaken{DamageAmount, HitInfo, DamageTags, InstigatorCharacter, DamageCauser});
}

// Without this binding OnDamaged would not reach HandleDamaged, and DamageTaken would stay empty.
void ATestFighter::BindReflection(TClassBinder<ATestFighter>& Binder)
{
    Binder.Override(&ThisClass::OnDamaged, &ThisClass::HandleDamaged);
}

// Registers the class under /Game, Unreal's root for content, whereas ATestAbilityOwner and the
// recording component go under /Script, the root for native classes.
IMPLEMENT_CONTENT_CLASS(ATestFighter, "/Game/Tests")

ATestAbilityOwner::ATestAbilityOwner(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void ATestAbilityOwner::BindReflection(TClassBinder<ATestAbilityOwner>& Binder)
{
    Binder.Interface<IAbilitySystemInterface>();
    VM_PROPERTY(Binder, ReportedComponent, EPropertyFlags::None);
}

IMPLEMENT_CLASS(ATestAbilityOwner, "/Script/VellmoorTests")

UAbilitySystemComponent* AddAbilitySystem(AActor* Actor, UClass* Class)
{
    // The actor is passed as the outer, which ties the component to its owner. Class decides the
    // concrete type, so it must be UAbilitySystemComponent or derive from it.
    UAbilitySystemComponent* Component = NewObject<UAbilitySystemComponent>(Actor, Class);
    Component->RegisterComponent();
    return Component;
}

UTestRecordingAbilitySystemComponent::UTestRecordingAbilitySystemComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

// Logs before the parent runs, so an entry stands for a request, whatever handle the parent
// returns. This is an ordinary virtual override and needs no reflection binding.
FGameplayEffectSpecHandle
UTestRecordingAbilitySystemComponent::MakeOutgoingSpec(TSubclassOf<UGameplayEffect> GameplayEffectClass, float Level,
                                                       FGameplayEffectContextHandle Context) const
{
    GAbilityTestLog.Add("MakeOutgoingSpec");
    return Super::MakeOutgoingSpec(GameplayEffectClass, Level, Context);
}

IMPLEMENT_CLASS(UTestRecordingAbilitySystemComponent, "/Script/VellmoorTests")

// Target types

TArray<FTargetingCall> UTestRecordingTargetType::Calls;
// A container names its target type by class, so a test has no instance to configure. It fills
// these static arrays before the container is applied.
TArray<FHitResult> UTestRecordingTargetType::HitsToAdd;
TArray<AActor*> UTestRecordingTargetType::ActorsToAdd;

UTestRecordingTargetType::UTestRecordingTargetType(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UTestRecordingTargetType::RecordTargets(ARPGCharacterBase* TargetingCharacter, AActor* TargetingActor,
                                             FGameplayEventData EventData, TArray<FHitResult>& OutHitResults,
                                             TArray<AActor*>& OutActors) const
{
    GAbilityTestLog.Add("GetTargets");
    // The counts are taken before the appends below and so show what the caller passed in. With
    // empty arrays and two hits to add, the record says 0 while the caller gets 2 back.
    Calls.Add(FTargetingCall{TargetingCharacter, TargetingActor, EventData, OutHitResults.Num(), OutActors.Num()});
    // Appending keeps what the caller already had in the arrays, in front of the added targets.
    OutHitResults.Append(HitsToAdd);
    OutActors.Append(ActorsToAdd);
}

void UTestRecordingTargetType::BindReflection(TClassBinder<UTestRecordingTargetType>& Binder)
{
    Binder.Override(&URPGTargetType::GetTargets, &ThisClass::RecordTargets);
}

IMPLEMENT_CONTENT_CLASS(UTestRecordingTargetType, "/Game/Tests")

UTestOwnerAndEventTargetType::UTestOwnerAndEventTargetType(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UTestOwnerAndEventTargetType::OwnerThenEventTarget(ARPGCharacterBase* TargetingCharacter, AActor* TargetingActor,
                                                        FGameplayEventData EventData, TArray<FHitResult>& OutHitResults,
                                                        TArray<AActor*>& OutActors) const
{
    // Calls the parent's native body directly. Going through GetTargets would dispatch to the
    // method bound below, which is this one, and recurse.
    Super::GetTargets_Implementation(TargetingCharacter, TargetingActor, EventData, OutHitResults, OutActors);
    // The event holds its target as a pointer to const while the output array takes mutable
    // actors, hence the cast. A null target is added as a null entry.
    OutActors.Add(const_cast<AActor*>(EventData.Target));
}

void UTestOwnerAndEventTargetType::BindReflection(TClassBinder<UTestOwnerAndEventTargetType>& Binder)
{
    Binder.Override(&URPGTargetType::GetTargets, &ThisClass::OwnerThenEventTarget);
}

IMPLEMENT_CONTENT_CLASS(UTestOwnerAndEventTargetType, "/Game/Tests")

UTestEventTargetOnlyType::UTestEventTargetOnlyType(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

// Leaves the hit results alone and does not clear OutActors, so the event's target lands behind
// whatever is already there.
void UTestEventTargetOnlyType::EventTargetOnly(ARPGCharacterBase*, AActor*, FGameplayEventData EventData,
                                               TArray<FHitResult>&, TArray<AActor*>& OutActors) const
{
    OutActors.Add(const_cast<AActor*>(EventData.Target));
}

void UTestEventTargetOnlyType::BindReflection(TClassBinder<UTestEventTargetOnlyType>& Binder)
{
    Binder.Override(&URPGTargetType::GetTargets, &ThisClass::EventTargetOnly);
}

IMPLEMENT_CONTENT_CLASS(UTestEventTargetOnlyType, "/Game/Tests")

// Effects

UTestMeleeDamageEffect::UTestMeleeDamageEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    FGameplayEffectExecutionDefinition Execution;
    Execution.CalculationClass = URPGDamageExecution::StaticClass();
    // The value is 10 times the curve at the effect's level. The curve runs from 1 at level 1 to
    // 10 at level 10, so level 3 gives 10 x 3 = 30.
    const FScalableFloat DamagePerLevel(10.0f,
                                        {FScalableFloatLevelKey{1.0f, 1.0f}, FScalableFloatLevelKey{10.0f, 10.0f}});
    // A scoped modifier alters the captured Damage within this calculation alone and does not
    // write the attribute. It is matched by capture definition, so it has to use the execution's
    // own DamageDef.
    Execution.CalculationModifiers.Add(FGameplayEffectExecutionScopedModifierInfo(
        URPGDamageExecution::GetDamageCaptures().DamageDef, EGameplayModOp::Additive, DamagePerLevel));
    Executions.Add(Execution);
    InheritableGameplayEffectTags.AddTag(TestTag("Test.Effect.Melee"));
}
IMPLEMENT_CONTENT_CLASS(UTestMeleeDamageEffect, "/Game/Tests")

UTestAttackBuffEffect::UTestAttackBuffEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // A lasting effect changes the current value and leaves the base alone, which is the
    // difference FAbilityTestScene::Boost reads: 5 for one application.
    DurationPolicy = EGameplayEffectDurationType::Infinite;
    Modifiers.Add(FGameplayModifierInfo(URPGAttributeSet::GetAttackPowerAttribute(), EGameplayModOp::Additive,
                                        FScalableFloat(5.0f)));
}
IMPLEMENT_CONTENT_CLASS(UTestAttackBuffEffect, "/Game/Tests")

UTestDefenseBuffEffect::UTestDefenseBuffEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    DurationPolicy = EGameplayEffectDurationType::Infinite;
    // Works on another attribute than the attack buff, so a test can tell which effects of a
    // container landed: both give boosts of 5 and 5, the attack buff alone 5 and 0.
    Modifiers.Add(FGameplayModifierInfo(URPGAttributeSet::GetDefensePowerAttribute(), EGameplayModOp::Additive,
                                        FScalableFloat(5.0f)));
}
IMPLEMENT_CONTENT_CLASS(UTestDefenseBuffEffect, "/Game/Tests")

// Abilities

namespace
{
// Keeps the effect classes in the given order and does not filter null entries, so a gap stays at
// its position. A null TargetType leaves the container without one.
FRPGGameplayEffectContainer MakeContainer(UClass* TargetType, std::initializer_list<UClass*> EffectClasses)
{
    FRPGGameplayEffectContainer Container;
    Container.TargetType = TargetType;
    for (UClass* EffectClass : EffectClasses)
    {
        Container.TargetGameplayEffectClasses.Add(EffectClass);
    }
    return Container;
}
} // namespace

UTestMeleeAbility::UTestMeleeAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // The instance must outlive its activation call, because the delegate is bound to it and it
    // collects AppliedEffects.
    InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerActor;
    AbilityTags.AddTag(TestTag("Ability.Melee"));
    // The key must equal the tag that ListenForMontageEvents subscribes to, since
    // HandleMontageEvent uses the received tag to look up the container.
    EffectContainerMap.Add(TestTag("Event.Montage.Attack"), MakeContainer(URPGTargetType_UseEventData::StaticClass(),
                                                                          {UTestMeleeDamageEffect::StaticClass()}));
}

void UTestMeleeAbility::ListenForMontageEvents()
{
    // Used unchecked, so the ability must have been granted to a component before it is activated.
    UAbilitySystemComponent* Component = GetAbilitySystemComponentFromActorInfo();
    MontageEventHandle = Component->AddGameplayEventTagContainerDelegate(
        FGameplayTagContainer(TestTag("Event.Montage.Attack")),
        FGameplayEventTagMulticastDelegate::FDelegate::CreateUObject(this, &ThisClass::HandleMontageEvent));
}

void UTestMeleeAbility::HandleMontageEvent(FGameplayTag EventTag, const FGameplayEventData* Payload)
{
    // The way a script graph calls it: by name, through the reflection.
    static const FName ApplyName("ApplyEffectContainer");
    // Payload is dereferenced and must not be null. The level of -1 leaves the choice to the
    // ability's own level. An event that applies nothing still adds an entry, an empty one.
    AppliedEffects.Add(CallFunctionByName<TArray<FActiveGameplayEffectHandle>>(ApplyName, EventTag, *Payload, -1));
}

void UTestMeleeAbility::BindReflection(TClassBinder<UTestMeleeAbility>& Binder)
{
    Binder.Override(&ThisClass::K2_ActivateAbility, &ThisClass::ListenForMontageEvents);
}

IMPLEMENT_CONTENT_CLASS(UTestMeleeAbility, "/Game/Tests")

UTestContainerAbility::UTestContainerAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerActor;
    // A child of Ability.Melee, like the tags of the two abilities below: by the tag hierarchy a
    // search for Ability.Melee matches them too, while one for Ability.Melee.Combo does not match
    // the others.
    AbilityTags.AddTag(TestTag("Ability.Melee.Combo"));
    ActivationBlockedTags.AddTag(TestTag("State.Stunned"));
    UClass* Attack = UTestAttackBuffEffect::StaticClass();
    UClass* Defense = UTestDefenseBuffEffect::StaticClass();
    EffectContainerMap.Add(TestTag("Container.Strike"),
                           MakeContainer(UTestRecordingTargetType::StaticClass(), {Attack, Defense}));
    EffectContainerMap.Add(TestTag("Container.Self"), MakeContainer(URPGTargetType_UseOwner::StaticClass(), {Attack}));
    EffectContainerMap.Add(TestTag("Container.Untargeted"), MakeContainer(nullptr, {Attack, Defense}));
    EffectContainerMap.Add(TestTag("Container.Gap"), MakeContainer(nullptr, {Attack, nullptr, Defense}));
    // Has a target type where Container.Untargeted has none, which keeps those two cases apart.
    EffectContainerMap.Add(TestTag("Container.Nobody"), MakeContainer(URPGTargetType::StaticClass(), {Attack}));
}

IMPLEMENT_CONTENT_CLASS(UTestContainerAbility, "/Game/Tests")

UTestIdleAbility::UTestIdleAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // There is no primary instance under this policy, so GrantInstance in the fixture would return
    // null for this class.
    InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerExecution;
    AbilityTags.AddTag(TestTag("Ability.Melee.Idle"));
}

IMPLEMENT_CONTENT_CLASS(UTestIdleAbility, "/Game/Tests")

UTestEngineAbility::UTestEngineAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // Derives from UGameplayAbility directly, so it can match a tag search for Ability.Melee and
    // still fail a cast to URPGGameplayAbility.
    InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerActor;
    AbilityTags.AddTag(TestTag("Ability.Melee.Engine"));
}

IMPLEMENT_CONTENT_CLASS(UTestEngineAbility, "/Game/Tests")
