#include "GameplayAbilities/AbilitySystemComponent.h"

#include "AttributeAggregator.h"
#include "CoreUObject/Replication.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Actor.h"
#include "Engine/TimerManager.h"
#include "Engine/World.h"
#include "GameplayAbilities/AbilitySystemGlobals.h"
#include "GameplayAbilities/GameplayEffectCustomExecutionOutput.h"
#include "GameplayAbilities/GameplayEffectCustomExecutionParameters.h"
#include "GameplayAbilities/GameplayEffectExecutionCalculation.h"
#include "GameplayAbilities/GameplayEffectModCallbackData.h"

UAbilitySystemComponent::UAbilitySystemComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UAbilitySystemComponent::OnRegister()
{
    Super::OnRegister();
    AActor* Owner = GetOwner();
    InitAbilityActorInfo(Owner, Owner);
}

void UAbilitySystemComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(UAbilitySystemComponent, SpawnedAttributes);
}

// Attribute sets

void UAbilitySystemComponent::FindOwnedAttributeSets()
{
    AActor* Owner = GetOwner();
    if (!Owner)
    {
        return;
    }
    for (UObject* Object : GetObjectsOfClass(UAttributeSet::StaticClass(), true))
    {
        if (Object->GetOuter() == Owner)
        {
            SpawnedAttributes.AddUnique(static_cast<UAttributeSet*>(Object));
        }
    }
}

const UAttributeSet* UAbilitySystemComponent::GetAttributeSubobject(const TSubclassOf<UAttributeSet> AttributeClass) const
{
    UClass* SetClass = AttributeClass.Get();
    if (!SetClass)
    {
        return nullptr;
    }
    for (UAttributeSet* Set : SpawnedAttributes)
    {
        if (IsValid(Set) && Set->IsA(SetClass))
        {
            return Set;
        }
    }
    return nullptr;
}

UAttributeSet* UAbilitySystemComponent::FindAttributeSetForAttribute(const FGameplayAttribute& Attribute) const
{
    return const_cast<UAttributeSet*>(GetAttributeSubobject(Attribute.GetAttributeSetClass()));
}

bool UAbilitySystemComponent::HasAttributeSetForAttribute(const FGameplayAttribute& Attribute) const
{
    return Attribute.IsValid() && FindAttributeSetForAttribute(Attribute) != nullptr;
}

// Actor info

void UAbilitySystemComponent::InitAbilityActorInfo(AActor* InOwnerActor, AActor* InAvatarActor)
{
    if (!AbilityActorInfo.IsValid())
    {
        AbilityActorInfo = MakeShareable(UAbilitySystemGlobals::Get().AllocAbilityActorInfo());
    }
    AbilityActorInfo->InitFromActor(InOwnerActor, InAvatarActor, this);
    FindOwnedAttributeSets();
}

void UAbilitySystemComponent::RefreshAbilityActorInfo()
{
    checkf(AbilityActorInfo.IsValid(), "%s", "RefreshAbilityActorInfo before the actor info exists; register the "
                                              "component or call InitAbilityActorInfo first");
    AbilityActorInfo->InitFromActor(AbilityActorInfo->OwnerActor.Get(), AbilityActorInfo->AvatarActor.Get(), this);
}

AActor* UAbilitySystemComponent::GetOwnerActor() const
{
    return AbilityActorInfo.IsValid() ? AbilityActorInfo->OwnerActor.Get() : nullptr;
}

AActor* UAbilitySystemComponent::GetAvatarActor() const
{
    return AbilityActorInfo.IsValid() ? AbilityActorInfo->AvatarActor.Get() : nullptr;
}

// Tags

void UAbilitySystemComponent::GetOwnedGameplayTags(FGameplayTagContainer& TagContainer) const
{
    TagContainer.Reset();
    TagContainer.AppendTags(OwnedTags);
}

int32 UAbilitySystemComponent::GetTagCount(const FGameplayTag& Tag) const
{
    return GameplayTagCounts.FindRef(Tag);
}

void UAbilitySystemComponent::AddLooseGameplayTag(const FGameplayTag& Tag, int32 Count)
{
    UpdateTagCount(Tag, Count);
}

void UAbilitySystemComponent::RemoveLooseGameplayTag(const FGameplayTag& Tag, int32 Count)
{
    UpdateTagCount(Tag, -Count);
}

void UAbilitySystemComponent::AddLooseGameplayTags(const FGameplayTagContainer& Tags, int32 Count)
{
    UpdateTagCounts(Tags, Count);
}

void UAbilitySystemComponent::RemoveLooseGameplayTags(const FGameplayTagContainer& Tags, int32 Count)
{
    UpdateTagCounts(Tags, -Count);
}

void UAbilitySystemComponent::UpdateTagCount(const FGameplayTag& Tag, int32 CountDelta)
{
    if (!Tag.IsValid() || CountDelta == 0)
    {
        return;
    }
    const int32 NewCount = FMath::Max(0, GameplayTagCounts.FindRef(Tag) + CountDelta);
    if (NewCount > 0)
    {
        GameplayTagCounts.Add(Tag, NewCount);
        OwnedTags.AddTag(Tag);
    }
    else
    {
        GameplayTagCounts.Remove(Tag);
        OwnedTags.RemoveTag(Tag);
    }
}

void UAbilitySystemComponent::UpdateTagCounts(const FGameplayTagContainer& Tags, int32 CountDelta)
{
    for (const FGameplayTag& Tag : Tags)
    {
        UpdateTagCount(Tag, CountDelta);
    }
}

// Effects

FGameplayEffectContextHandle UAbilitySystemComponent::MakeEffectContext() const
{
    FGameplayEffectContextHandle Context(UAbilitySystemGlobals::Get().AllocGameplayEffectContext());
    if (AbilityActorInfo.IsValid())
    {
        Context.AddInstigator(AbilityActorInfo->OwnerActor.Get(), AbilityActorInfo->AvatarActor.Get());
    }
    else
    {
        Context.AddInstigator(GetOwner(), GetOwner());
    }
    return Context;
}

FGameplayEffectSpecHandle UAbilitySystemComponent::MakeOutgoingSpec(TSubclassOf<UGameplayEffect> GameplayEffectClass,
                                                                    float Level,
                                                                    FGameplayEffectContextHandle Context) const
{
    if (!GameplayEffectClass)
    {
        return FGameplayEffectSpecHandle();
    }
    if (!Context.IsValid())
    {
        Context = MakeEffectContext();
    }
    return FGameplayEffectSpecHandle(
        new FGameplayEffectSpec(GameplayEffectClass.GetDefaultObject(), Context, Level));
}

FActiveGameplayEffectHandle UAbilitySystemComponent::ApplyGameplayEffectSpecToTarget(const FGameplayEffectSpec& Spec,
                                                                                     UAbilitySystemComponent* Target,
                                                                                     FPredictionKey PredictionKey)
{
    return Target ? Target->ApplyGameplayEffectSpecToSelf(Spec, PredictionKey) : FActiveGameplayEffectHandle();
}

FActiveGameplayEffectHandle UAbilitySystemComponent::ApplyGameplayEffectSpecToSelf(const FGameplayEffectSpec& Spec,
                                                                                   FPredictionKey PredictionKey)
{
    if (!Spec.Def)
    {
        return FActiveGameplayEffectHandle();
    }
    FGameplayEffectSpec OurCopyOfSpec = Spec;
    GetOwnedGameplayTags(OurCopyOfSpec.CapturedTargetTags.GetActorTags());
    if (Spec.Def->DurationPolicy == EGameplayEffectDurationType::Instant)
    {
        ExecuteGameplayEffect(OurCopyOfSpec);
        return FActiveGameplayEffectHandle::MakeExecuted();
    }
    return AddActiveGameplayEffect(OurCopyOfSpec, PredictionKey);
}

FActiveGameplayEffectHandle UAbilitySystemComponent::ApplyGameplayEffectToTarget(const UGameplayEffect* GameplayEffect,
                                                                                 UAbilitySystemComponent* Target,
                                                                                 float Level,
                                                                                 FGameplayEffectContextHandle Context,
                                                                                 FPredictionKey PredictionKey)
{
    if (!GameplayEffect || !Target)
    {
        return FActiveGameplayEffectHandle();
    }
    if (!Context.IsValid())
    {
        Context = MakeEffectContext();
    }
    const FGameplayEffectSpec Spec(GameplayEffect, Context, Level);
    return ApplyGameplayEffectSpecToTarget(Spec, Target, PredictionKey);
}

FActiveGameplayEffectHandle UAbilitySystemComponent::ApplyGameplayEffectToSelf(const UGameplayEffect* GameplayEffect,
                                                                               float Level,
                                                                               FGameplayEffectContextHandle Context,
                                                                               FPredictionKey PredictionKey)
{
    return ApplyGameplayEffectToTarget(GameplayEffect, this, Level, Context, PredictionKey);
}

void UAbilitySystemComponent::ExecuteGameplayEffect(const FGameplayEffectSpec& Spec)
{
    ExecuteModifiers(Spec);
    ExecuteExecutions(Spec);
}

void UAbilitySystemComponent::ExecuteModifiers(const FGameplayEffectSpec& Spec)
{
    const TArray<FGameplayModifierInfo>& Modifiers = Spec.Def->Modifiers;
    for (int32 Index = 0; Index < Modifiers.Num(); ++Index)
    {
        FGameplayModifierEvaluatedData EvaluatedData(Modifiers[Index].Attribute, Modifiers[Index].ModifierOp,
                                                     Spec.GetModifierMagnitude(Index));
        InternalExecuteMod(Spec, EvaluatedData);
    }
}

void UAbilitySystemComponent::ExecuteExecutions(const FGameplayEffectSpec& Spec)
{
    for (const FGameplayEffectExecutionDefinition& Execution : Spec.Def->Executions)
    {
        const UGameplayEffectExecutionCalculation* Calculation = Execution.CalculationClass.GetDefaultObject();
        if (!Calculation)
        {
            continue;
        }
        const FGameplayEffectCustomExecutionParameters Parameters(Spec, Execution.CalculationModifiers, this);
        FGameplayEffectCustomExecutionOutput Output;
        Calculation->Execute(Parameters, Output);
        for (FGameplayModifierEvaluatedData OutputModifier : Output.GetOutputModifiers())
        {
            InternalExecuteMod(Spec, OutputModifier);
        }
    }
}

bool UAbilitySystemComponent::InternalExecuteMod(const FGameplayEffectSpec& Spec,
                                                 FGameplayModifierEvaluatedData& ModEvalData)
{
    UAttributeSet* Set = ModEvalData.Attribute.IsValid() ? FindAttributeSetForAttribute(ModEvalData.Attribute) : nullptr;
    if (!Set)
    {
        return false;
    }
    FGameplayEffectModCallbackData ExecuteData(Spec, ModEvalData, *this);
    if (!Set->PreGameplayEffectExecute(ExecuteData))
    {
        return false;
    }
    const float OldBase = GetNumericAttributeBase(ModEvalData.Attribute);
    SetAttributeBaseValue(ModEvalData.Attribute,
                          FAttributeAggregator::ExecModOnBaseValue(OldBase, ModEvalData.ModifierOp, ModEvalData.Magnitude));
    Set->PostGameplayEffectExecute(ExecuteData);
    return true;
}

FActiveGameplayEffectHandle UAbilitySystemComponent::AddActiveGameplayEffect(const FGameplayEffectSpec& Spec,
                                                                             FPredictionKey PredictionKey)
{
    const FActiveGameplayEffectHandle Handle = FActiveGameplayEffectHandle::GenerateNewHandle();
    FActiveGameplayEffect& NewEffect = ActiveGameplayEffects.Emplace_GetRef(Handle, Spec, GetWorldTime(), PredictionKey);
    const float Duration = NewEffect.GetDuration();
    const bool bHasDuration = Spec.Def->DurationPolicy == EGameplayEffectDurationType::HasDuration;
    UWorld* World = GetWorld();
    if (bHasDuration && World)
    {
        // A duration of 0 or less ends the effect at the next timer tick instead of never.
        World->GetTimerManager().SetTimer(
            NewEffect.DurationHandle,
            FTimerDelegate::CreateUObject(this, &UAbilitySystemComponent::CheckDurationExpired, Handle),
            FMath::Max(Duration, KINDA_SMALL_NUMBER), false);
    }
    UpdateTagCounts(Spec.Def->GetGrantedTags(), 1);
    UpdateAttributesOf(Spec);
    return Handle;
}

void UAbilitySystemComponent::RemoveActiveGameplayEffectAt(int32 Index)
{
    FActiveGameplayEffect Removed = ActiveGameplayEffects[Index];
    ActiveGameplayEffects.RemoveAt(Index);
    if (UWorld* World = GetWorld())
    {
        World->GetTimerManager().ClearTimer(Removed.DurationHandle);
    }
    UpdateTagCounts(Removed.Spec.Def->GetGrantedTags(), -1);
    UpdateAttributesOf(Removed.Spec);
}

bool UAbilitySystemComponent::RemoveActiveGameplayEffect(FActiveGameplayEffectHandle Handle, int32)
{
    const int32 Index = ActiveGameplayEffects.IndexOfByPredicate(
        [Handle](const FActiveGameplayEffect& Effect) { return Effect.Handle == Handle; });
    if (!Handle.IsValid() || Index == INDEX_NONE)
    {
        return false;
    }
    RemoveActiveGameplayEffectAt(Index);
    return true;
}

int32 UAbilitySystemComponent::RemoveActiveEffects(const FGameplayEffectQuery& Query, int32 StacksToRemove)
{
    int32 NumRemoved = 0;
    for (const FActiveGameplayEffectHandle& Handle : GetActiveEffects(Query))
    {
        NumRemoved += RemoveActiveGameplayEffect(Handle, StacksToRemove) ? 1 : 0;
    }
    return NumRemoved;
}

void UAbilitySystemComponent::CheckDurationExpired(FActiveGameplayEffectHandle Handle)
{
    RemoveActiveGameplayEffect(Handle);
}

TArray<TPair<float, float>> UAbilitySystemComponent::GetActiveEffectsTimeRemainingAndDuration(
    const FGameplayEffectQuery& Query) const
{
    const float WorldTime = GetWorldTime();
    TArray<TPair<float, float>> Result;
    for (const FActiveGameplayEffect& Effect : ActiveGameplayEffects)
    {
        if (Query.Matches(Effect))
        {
            Result.Add(TPair<float, float>{Effect.GetTimeRemaining(WorldTime), Effect.GetDuration()});
        }
    }
    return Result;
}

TArray<FActiveGameplayEffectHandle> UAbilitySystemComponent::GetActiveEffects(const FGameplayEffectQuery& Query) const
{
    TArray<FActiveGameplayEffectHandle> Result;
    for (const FActiveGameplayEffect& Effect : ActiveGameplayEffects)
    {
        if (Query.Matches(Effect))
        {
            Result.Add(Effect.Handle);
        }
    }
    return Result;
}

const FActiveGameplayEffect* UAbilitySystemComponent::GetActiveGameplayEffect(FActiveGameplayEffectHandle Handle) const
{
    return ActiveGameplayEffects.FindByPredicate(
        [Handle](const FActiveGameplayEffect& Effect) { return Effect.Handle == Handle; });
}

float UAbilitySystemComponent::GetWorldTime() const
{
    const UWorld* World = GetWorld();
    return World ? World->GetTimeSeconds() : 0.0f;
}

// Attributes

void UAbilitySystemComponent::SetNumericAttributeBase(const FGameplayAttribute& Attribute, float NewBaseValue)
{
    SetAttributeBaseValue(Attribute, NewBaseValue);
}

float UAbilitySystemComponent::GetNumericAttribute(const FGameplayAttribute& Attribute) const
{
    const UAttributeSet* Set = Attribute.IsValid() ? FindAttributeSetForAttribute(Attribute) : nullptr;
    return Set ? Attribute.GetGameplayAttributeData(Set)->GetCurrentValue() : 0.0f;
}

float UAbilitySystemComponent::GetNumericAttributeBase(const FGameplayAttribute& Attribute) const
{
    const UAttributeSet* Set = Attribute.IsValid() ? FindAttributeSetForAttribute(Attribute) : nullptr;
    return Set ? Attribute.GetGameplayAttributeData(Set)->GetBaseValue() : 0.0f;
}

void UAbilitySystemComponent::ApplyModToAttribute(const FGameplayAttribute& Attribute, EGameplayModOp::Type ModifierOp,
                                                  float ModifierMagnitude)
{
    const float OldBase = GetNumericAttributeBase(Attribute);
    SetAttributeBaseValue(Attribute, FAttributeAggregator::ExecModOnBaseValue(OldBase, ModifierOp, ModifierMagnitude));
}

void UAbilitySystemComponent::ApplyModToAttributeUnsafe(const FGameplayAttribute& Attribute,
                                                        EGameplayModOp::Type ModifierOp, float ModifierMagnitude)
{
    ApplyModToAttribute(Attribute, ModifierOp, ModifierMagnitude);
}

void UAbilitySystemComponent::SetBaseAttributeValueFromReplication(const FGameplayAttribute& Attribute, float NewValue,
                                                                   float)
{
    UAttributeSet* Set = Attribute.IsValid() ? FindAttributeSetForAttribute(Attribute) : nullptr;
    if (!Set)
    {
        return;
    }
    FGameplayAttributeData* Data = Attribute.GetGameplayAttributeData(Set);
    Data->SetBaseValue(NewValue);
    Data->SetCurrentValue(EvaluateCurrentValue(Attribute, NewValue));
}

void UAbilitySystemComponent::SetAttributeBaseValue(const FGameplayAttribute& Attribute, float NewBaseValue)
{
    UAttributeSet* Set = Attribute.IsValid() ? FindAttributeSetForAttribute(Attribute) : nullptr;
    if (!Set)
    {
        return;
    }
    Attribute.GetGameplayAttributeData(Set)->SetBaseValue(NewBaseValue);
    UpdateCurrentValue(Attribute);
}

float UAbilitySystemComponent::EvaluateCurrentValue(const FGameplayAttribute& Attribute, float BaseValue) const
{
    FAttributeAggregator Aggregator;
    for (const FActiveGameplayEffect& Effect : ActiveGameplayEffects)
    {
        const TArray<FGameplayModifierInfo>& Modifiers = Effect.Spec.Def->Modifiers;
        for (int32 Index = 0; Index < Modifiers.Num(); ++Index)
        {
            if (Modifiers[Index].Attribute == Attribute)
            {
                Aggregator.AddMod(Modifiers[Index].ModifierOp, Effect.Spec.GetModifierMagnitude(Index));
            }
        }
    }
    return Aggregator.Evaluate(BaseValue);
}

void UAbilitySystemComponent::UpdateCurrentValue(const FGameplayAttribute& Attribute)
{
    UAttributeSet* Set = FindAttributeSetForAttribute(Attribute);
    if (!Set)
    {
        return;
    }
    const float NewValue = EvaluateCurrentValue(Attribute, Attribute.GetGameplayAttributeData(Set)->GetBaseValue());
    Attribute.SetNumericValueChecked(NewValue, Set);
}

void UAbilitySystemComponent::UpdateAttributesOf(const FGameplayEffectSpec& Spec)
{
    TArray<FGameplayAttribute> Attributes;
    for (const FGameplayModifierInfo& Modifier : Spec.Def->Modifiers)
    {
        if (Modifier.Attribute.IsValid())
        {
            Attributes.AddUnique(Modifier.Attribute);
        }
    }
    for (const FGameplayAttribute& Attribute : Attributes)
    {
        UpdateCurrentValue(Attribute);
    }
}

void UAbilitySystemComponent::BindReflection(TClassBinder<UAbilitySystemComponent>& B)
{
    VM_PROPERTY(B, SpawnedAttributes, EPropertyFlags::Replicated);
}

IMPLEMENT_CLASS(UAbilitySystemComponent, "/Script/GameplayAbilities")
