#include "GameplayAbilities/AbilitySystemComponent.h"

#include "AttributeAggregator.h"
#include "CoreUObject/Property.h"
#include "CoreUObject/Replication.h"
#include "CoreUObject/UObjectGlobals.h"
#include "EffectBlockPool.h"
#include "Engine/Animation/AnimInstance.h"
#include "Engine/Animation/AnimMontage.h"
#include "Engine/GameFramework/Actor.h"
#include "Engine/Timers/TimerManager.h"
#include "Engine/World/World.h"
#include "GameplayAbilities/AbilitySystemGlobals.h"
#include "GameplayAbilities/GameplayEffectCustomExecutionOutput.h"
#include "GameplayAbilities/GameplayEffectCustomExecutionParameters.h"
#include "GameplayAbilities/GameplayEffectExecutionCalculation.h"
#include "GameplayAbilities/GameplayEffectModCallbackData.h"
#include "NestedScratch.h"

#include <memory>
#include <utility>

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
    DOREPLIFETIME(UAbilitySystemComponent, ActivatableAbilities);
}

// Attribute sets

void UAbilitySystemComponent::FindOwnedAttributeSets()
{
    AActor* Owner = GetOwner();
    if (!Owner)
    {
        return;
    }
    for (UObject* Object : GetObjectsWithOuter(Owner))
    {
        if (Object->IsA(UAttributeSet::StaticClass()))
        {
            SpawnedAttributes.AddUnique(static_cast<UAttributeSet*>(Object));
        }
    }
}

const UAttributeSet*
UAbilitySystemComponent::GetAttributeSubobject(const TSubclassOf<UAttributeSet> AttributeClass) const
{
    UClass* SetClass = AttributeClass.Get();
    if (!SetClass)
    {
        return nullptr;
    }
    return FindAttributeSetOfClass(SetClass);
}

UAttributeSet* UAbilitySystemComponent::FindAttributeSetOfClass(const UStruct* SetClass) const
{
    // Runs on every attribute access. A set is most often of exactly the class asked for, which one comparison
    // tells; the walk up the class chain is for sets of a subclass. The first match in order wins either way.
    for (UAttributeSet* Set : SpawnedAttributes)
    {
        if (IsValid(Set) && (Set->GetClass() == SetClass || Set->GetClass()->UStruct::IsChildOf(SetClass)))
        {
            return Set;
        }
    }
    return nullptr;
}

UAttributeSet* UAbilitySystemComponent::FindAttributeSetForAttribute(const FGameplayAttribute& Attribute) const
{
    // The declaring class, without the checked cast of GetAttributeSetClass: a set's class can only equal (or
    // derive from) a class, so a property declared in a structure finds no set either way.
    const UStruct* DeclaringStruct = Attribute.IsValid() ? Attribute.GetUProperty()->GetOwnerStruct() : nullptr;
    return DeclaringStruct ? FindAttributeSetOfClass(DeclaringStruct) : nullptr;
}

bool UAbilitySystemComponent::HasAttributeSetForAttribute(const FGameplayAttribute& Attribute) const
{
    return Attribute.IsValid() && FindAttributeSetForAttribute(Attribute) != nullptr;
}

FGameplayAttributeData* UAbilitySystemComponent::FindAttributeData(const FGameplayAttribute& Attribute,
                                                                   UAttributeSet*& OutSet) const
{
    OutSet = FindAttributeSetForAttribute(Attribute);
    return OutSet ? Attribute.GetUProperty()->ContainerPtrToValuePtr<FGameplayAttributeData>(OutSet) : nullptr;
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
    checkf(AbilityActorInfo.IsValid(), "%s",
           "RefreshAbilityActorInfo before the actor info exists; register the "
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
    // Resolved once: each resolution walks the class chain.
    UClass* EffectClass = GameplayEffectClass.Get();
    if (!EffectClass)
    {
        return FGameplayEffectSpecHandle();
    }
    const UGameplayEffect* Def = static_cast<const UGameplayEffect*>(EffectClass->GetDefaultObject());
    if (!Context.IsValid())
    {
        Context = MakeEffectContext();
    }
    // A spec is made for every hit: it and its shared count take one block that is reused once the spec goes.
    FGameplayEffectSpecHandle Handle;
    Handle.Data = TSharedPtr<FGameplayEffectSpec>(
        std::allocate_shared<FGameplayEffectSpec>(TEffectPoolAllocator<FGameplayEffectSpec>(), Def, Context, Level));
    return Handle;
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
    if (Spec.Def->DurationPolicy == EGameplayEffectDurationType::Instant)
    {
        // The copy lives for this call only: a kept one reuses its storage. The context is released afterwards,
        // so the copy keeps no hit's context alive.
        const TNestedScratch<FGameplayEffectSpec> Scratch;
        FGameplayEffectSpec& OurCopyOfSpec = Scratch.Get();
        OurCopyOfSpec = Spec;
        GetOwnedGameplayTags(OurCopyOfSpec.CapturedTargetTags.GetActorTags());
        ExecuteGameplayEffect(OurCopyOfSpec);
        OurCopyOfSpec.SetContext(FGameplayEffectContextHandle());
        return FActiveGameplayEffectHandle::MakeExecuted();
    }
    FGameplayEffectSpec OurCopyOfSpec = Spec;
    GetOwnedGameplayTags(OurCopyOfSpec.CapturedTargetTags.GetActorTags());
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
        // A kept output and list, so that a hit allocates neither. Moving the modifiers out leaves the output
        // empty for its next use.
        const TNestedScratch<FGameplayEffectCustomExecutionOutput> OutputScratch;
        const TNestedScratch<TArray<FGameplayModifierEvaluatedData>> ModifiersScratch;
        FGameplayEffectCustomExecutionOutput& Output = OutputScratch.Get();
        TArray<FGameplayModifierEvaluatedData>& Modifiers = ModifiersScratch.Get();
        Calculation->Execute(Parameters, Output);
        Modifiers.Reset();
        Output.GetOutputModifiers(Modifiers);
        for (FGameplayModifierEvaluatedData OutputModifier : Modifiers)
        {
            InternalExecuteMod(Spec, OutputModifier);
        }
    }
}

bool UAbilitySystemComponent::InternalExecuteMod(const FGameplayEffectSpec& Spec,
                                                 FGameplayModifierEvaluatedData& ModEvalData)
{
    UAttributeSet* Set =
        ModEvalData.Attribute.IsValid() ? FindAttributeSetForAttribute(ModEvalData.Attribute) : nullptr;
    if (!Set)
    {
        return false;
    }
    FGameplayEffectModCallbackData ExecuteData(Spec, ModEvalData, *this);
    if (!Set->PreGameplayEffectExecute(ExecuteData))
    {
        return false;
    }
    // The hook may have changed the modifier, its attribute included: the set written is the one of the attribute
    // as it is now.
    UAttributeSet* WrittenSet = nullptr;
    if (FGameplayAttributeData* Data = FindAttributeData(ModEvalData.Attribute, WrittenSet))
    {
        Data->SetBaseValue(FAttributeAggregator::ExecModOnBaseValue(Data->GetBaseValue(), ModEvalData.ModifierOp,
                                                                    ModEvalData.Magnitude));
        UpdateCurrentValue(ModEvalData.Attribute, *WrittenSet, *Data);
    }
    Set->PostGameplayEffectExecute(ExecuteData);
    return true;
}

FActiveGameplayEffectHandle UAbilitySystemComponent::AddActiveGameplayEffect(const FGameplayEffectSpec& Spec,
                                                                             FPredictionKey PredictionKey)
{
    const FActiveGameplayEffectHandle Handle = FActiveGameplayEffectHandle::GenerateNewHandle();
    FActiveGameplayEffect& NewEffect =
        ActiveGameplayEffects.Emplace_GetRef(Handle, Spec, GetWorldTime(), PredictionKey);
    IndexModifiersOf(ActiveGameplayEffects.Num() - 1);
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
    UnindexModifiersOf(Index);
    if (UWorld* World = GetWorld())
    {
        World->GetTimerManager().ClearTimer(Removed.DurationHandle);
    }
    UpdateTagCounts(Removed.Spec.Def->GetGrantedTags(), -1);
    UpdateAttributesOf(Removed.Spec);
}

bool UAbilitySystemComponent::RemoveActiveGameplayEffect(FActiveGameplayEffectHandle Handle, int32)
{
    const int32 Index = ActiveGameplayEffects.IndexOfByPredicate([Handle](const FActiveGameplayEffect& Effect)
                                                                 { return Effect.Handle == Handle; });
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

TArray<TPair<float, float>>
UAbilitySystemComponent::GetActiveEffectsTimeRemainingAndDuration(const FGameplayEffectQuery& Query) const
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
    return ActiveGameplayEffects.FindByPredicate([Handle](const FActiveGameplayEffect& Effect)
                                                 { return Effect.Handle == Handle; });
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
    float Value = 0.0f;
    TryGetNumericAttribute(Attribute, Value);
    return Value;
}

bool UAbilitySystemComponent::TryGetNumericAttribute(const FGameplayAttribute& Attribute, float& OutValue) const
{
    UAttributeSet* Set = nullptr;
    const FGameplayAttributeData* Data = FindAttributeData(Attribute, Set);
    if (!Data)
    {
        return false;
    }
    OutValue = Data->GetCurrentValue();
    return true;
}

float UAbilitySystemComponent::GetNumericAttributeBase(const FGameplayAttribute& Attribute) const
{
    UAttributeSet* Set = nullptr;
    const FGameplayAttributeData* Data = FindAttributeData(Attribute, Set);
    return Data ? Data->GetBaseValue() : 0.0f;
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
    UAttributeSet* Set = nullptr;
    FGameplayAttributeData* Data = FindAttributeData(Attribute, Set);
    if (!Data)
    {
        return;
    }
    Data->SetBaseValue(NewValue);
    Data->SetCurrentValue(EvaluateCurrentValue(Attribute, NewValue));
}

void UAbilitySystemComponent::SetAttributeBaseValue(const FGameplayAttribute& Attribute, float NewBaseValue)
{
    UAttributeSet* Set = nullptr;
    FGameplayAttributeData* Data = FindAttributeData(Attribute, Set);
    if (!Data)
    {
        return;
    }
    Data->SetBaseValue(NewBaseValue);
    UpdateCurrentValue(Attribute, *Set, *Data);
}

void UAbilitySystemComponent::IndexModifiersOf(int32 EffectIndex)
{
    // Effects are only ever added last, so appending keeps each list in aggregation order.
    const TArray<FGameplayModifierInfo>& Modifiers = ActiveGameplayEffects[EffectIndex].Spec.Def->Modifiers;
    for (int32 ModifierIndex = 0; ModifierIndex < Modifiers.Num(); ++ModifierIndex)
    {
        const FGameplayAttribute& Attribute = Modifiers[ModifierIndex].Attribute;
        FAttributeModifiers* Entry = ActiveModifiersByAttribute.FindByPredicate(
            [&Attribute](const FAttributeModifiers& Item) { return Item.Attribute == Attribute; });
        if (!Entry)
        {
            Entry = &ActiveModifiersByAttribute.Emplace_GetRef(FAttributeModifiers{Attribute, {}});
        }
        Entry->Modifiers.Add(FActiveModifierRef{EffectIndex, ModifierIndex});
    }
}

void UAbilitySystemComponent::UnindexModifiersOf(int32 EffectIndex)
{
    // The effects after the removed one moved down one place; the order of what remains does not change.
    for (int32 EntryIndex = ActiveModifiersByAttribute.Num() - 1; EntryIndex >= 0; --EntryIndex)
    {
        TArray<FActiveModifierRef>& Refs = ActiveModifiersByAttribute[EntryIndex].Modifiers;
        Refs.RemoveAll([EffectIndex](const FActiveModifierRef& Ref) { return Ref.EffectIndex == EffectIndex; });
        for (FActiveModifierRef& Ref : Refs)
        {
            if (Ref.EffectIndex > EffectIndex)
            {
                --Ref.EffectIndex;
            }
        }
        if (Refs.IsEmpty())
        {
            ActiveModifiersByAttribute.RemoveAt(EntryIndex);
        }
    }
}

float UAbilitySystemComponent::EvaluateCurrentValue(const FGameplayAttribute& Attribute, float BaseValue) const
{
    // Only the attribute's own modifiers, in the order a walk over every active effect would meet them.
    FAttributeAggregator Aggregator;
    const FAttributeModifiers* Entry = ActiveModifiersByAttribute.FindByPredicate(
        [&Attribute](const FAttributeModifiers& Item) { return Item.Attribute == Attribute; });
    if (Entry)
    {
        for (const FActiveModifierRef& Ref : Entry->Modifiers)
        {
            const FGameplayEffectSpec& Spec = ActiveGameplayEffects[Ref.EffectIndex].Spec;
            Aggregator.AddMod(Spec.Def->Modifiers[Ref.ModifierIndex].ModifierOp,
                              Spec.GetModifierMagnitude(Ref.ModifierIndex));
        }
    }
    return Aggregator.Evaluate(BaseValue);
}

void UAbilitySystemComponent::UpdateCurrentValue(const FGameplayAttribute& Attribute, UAttributeSet& Set)
{
    UpdateCurrentValue(Attribute, Set, *Attribute.GetGameplayAttributeData(&Set));
}

void UAbilitySystemComponent::UpdateCurrentValue(const FGameplayAttribute& Attribute, UAttributeSet& Set,
                                                 FGameplayAttributeData& Data)
{
    // What SetNumericValueChecked does, on the record already found: every base value write comes here.
    float NewValue = EvaluateCurrentValue(Attribute, Data.GetBaseValue());
    Set.PreAttributeChange(Attribute, NewValue);
    Data.SetCurrentValue(NewValue);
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
        if (UAttributeSet* Set = FindAttributeSetForAttribute(Attribute))
        {
            UpdateCurrentValue(Attribute, *Set);
        }
    }
}

// Abilities

bool UAbilitySystemComponent::IsOwnerActorAuthoritative() const
{
    const AActor* Owner = GetOwner();
    return !Owner || Owner->HasAuthority();
}

FGameplayAbilitySpecHandle UAbilitySystemComponent::GiveAbility(const FGameplayAbilitySpec& Spec)
{
    if (!IsValid(Spec.Ability) || !IsOwnerActorAuthoritative())
    {
        return FGameplayAbilitySpecHandle();
    }
    const bool bNeedsNewHandle = !Spec.Handle.IsValid() || FindAbilitySpecFromHandle(Spec.Handle) != nullptr;
    FGameplayAbilitySpec& OwnedSpec = ActivatableAbilities.Items.Emplace_GetRef(Spec);
    if (bNeedsNewHandle)
    {
        OwnedSpec.Handle.GenerateNewHandle();
    }
    // A copy of a granted spec starts as a grant of its own: no activations, no instances.
    OwnedSpec.ActiveCount = 0;
    OwnedSpec.ReplicatedInstances.Reset();
    OwnedSpec.NonReplicatedInstances.Reset();
    if (OwnedSpec.Ability->GetInstancingPolicy() == EGameplayAbilityInstancingPolicy::InstancedPerActor)
    {
        CreateNewInstanceOfAbility(OwnedSpec, OwnedSpec.Ability);
    }
    const FGameplayAbilitySpecHandle Handle = OwnedSpec.Handle;
    UGameplayAbility* PrimaryInstance = OwnedSpec.GetPrimaryInstance();
    UGameplayAbility* GrantedObject = PrimaryInstance ? PrimaryInstance : OwnedSpec.Ability;
    GrantedObject->OnGiveAbility(AbilityActorInfo.Get(), OwnedSpec);
    return Handle;
}

UGameplayAbility* UAbilitySystemComponent::CreateNewInstanceOfAbility(FGameplayAbilitySpec& Spec,
                                                                      const UGameplayAbility* Ability)
{
    AActor* Owner = GetOwner();
    UObject* Outer = Owner ? static_cast<UObject*>(Owner) : this;
    UGameplayAbility* Instance = NewObject<UGameplayAbility>(Outer, Ability->GetClass());
    if (Ability->GetReplicationPolicy() == EGameplayAbilityReplicationPolicy::ReplicateNo)
    {
        Spec.NonReplicatedInstances.Add(Instance);
    }
    else
    {
        Spec.ReplicatedInstances.Add(Instance);
    }
    return Instance;
}

void UAbilitySystemComponent::RemoveInstanceFromSpec(FGameplayAbilitySpec& Spec, UGameplayAbility* Instance)
{
    Spec.ReplicatedInstances.Remove(Instance);
    Spec.NonReplicatedInstances.Remove(Instance);
}

void UAbilitySystemComponent::ClearAbility(const FGameplayAbilitySpecHandle& Handle)
{
    const FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle);
    if (!Spec || !IsOwnerActorAuthoritative())
    {
        return;
    }
    // Ending runs listeners that may grant or clear abilities, so the spec is found again afterwards.
    const TArray<UGameplayAbility*> Instances = Spec->GetAbilityInstances();
    for (UGameplayAbility* Instance : Instances)
    {
        if (IsValid(Instance) && Instance->IsActive())
        {
            Instance->EndAbility(Handle, Instance->CurrentActorInfo, Instance->CurrentActivationInfo, false, false);
        }
    }
    for (UGameplayAbility* Instance : Instances)
    {
        if (IsValid(Instance))
        {
            Instance->MarkPendingKill();
        }
    }
    const int32 Index = ActivatableAbilities.Items.IndexOfByPredicate([&Handle](const FGameplayAbilitySpec& Item)
                                                                      { return Item.Handle == Handle; });
    if (Index != INDEX_NONE)
    {
        ActivatableAbilities.Items.RemoveAt(Index);
    }
}

void UAbilitySystemComponent::ClearAllAbilities()
{
    TArray<FGameplayAbilitySpecHandle> Handles;
    for (const FGameplayAbilitySpec& Spec : ActivatableAbilities.Items)
    {
        Handles.Add(Spec.Handle);
    }
    for (const FGameplayAbilitySpecHandle& Handle : Handles)
    {
        ClearAbility(Handle);
    }
}

FGameplayAbilitySpec* UAbilitySystemComponent::FindAbilitySpecFromHandle(FGameplayAbilitySpecHandle Handle)
{
    return const_cast<FGameplayAbilitySpec*>(std::as_const(*this).FindAbilitySpecFromHandle(Handle));
}

const FGameplayAbilitySpec* UAbilitySystemComponent::FindAbilitySpecFromHandle(FGameplayAbilitySpecHandle Handle) const
{
    if (!Handle.IsValid())
    {
        return nullptr;
    }
    return ActivatableAbilities.Items.FindByPredicate([Handle](const FGameplayAbilitySpec& Spec)
                                                      { return Spec.Handle == Handle; });
}

void UAbilitySystemComponent::GetActivatableGameplayAbilitySpecsByAllMatchingTags(
    const FGameplayTagContainer& GameplayTagContainer, TArray<FGameplayAbilitySpec*>& MatchingGameplayAbilities,
    bool bOnlyAbilitiesThatSatisfyTagRequirements) const
{
    if (GameplayTagContainer.IsEmpty())
    {
        return;
    }
    for (const FGameplayAbilitySpec& Spec : ActivatableAbilities.Items)
    {
        if (!Spec.Ability || !Spec.Ability->AbilityTags.HasAll(GameplayTagContainer))
        {
            continue;
        }
        if (!bOnlyAbilitiesThatSatisfyTagRequirements || Spec.Ability->DoesAbilitySatisfyTagRequirements(*this))
        {
            MatchingGameplayAbilities.Add(const_cast<FGameplayAbilitySpec*>(&Spec));
        }
    }
}

bool UAbilitySystemComponent::TryActivateAbility(FGameplayAbilitySpecHandle Handle, bool)
{
    const FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle);
    const FGameplayAbilityActorInfo* ActorInfo = AbilityActorInfo.Get();
    if (!Spec || !IsValid(Spec->Ability) || !ActorInfo || !ActorInfo->OwnerActor.IsValid() ||
        !ActorInfo->AvatarActor.IsValid())
    {
        return false;
    }
    if (!CanRunHere(*Spec->Ability))
    {
        return false;
    }
    return InternalTryActivateAbility(Handle);
}

bool UAbilitySystemComponent::CanRunHere(const UGameplayAbility& Ability) const
{
    const FGameplayAbilityActorInfo& ActorInfo = *AbilityActorInfo;
    if (ActorInfo.AvatarActor->GetLocalRole() == ROLE_SimulatedProxy)
    {
        return false;
    }
    switch (Ability.GetNetExecutionPolicy())
    {
    case EGameplayAbilityNetExecutionPolicy::LocalOnly:
    case EGameplayAbilityNetExecutionPolicy::LocalPredicted:
        return ActorInfo.IsLocallyControlled();
    case EGameplayAbilityNetExecutionPolicy::ServerInitiated:
    case EGameplayAbilityNetExecutionPolicy::ServerOnly:
        return ActorInfo.IsNetAuthority();
    }
    return false;
}

bool UAbilitySystemComponent::TryActivateAbilitiesByTag(const FGameplayTagContainer& GameplayTagContainer,
                                                        bool bAllowRemoteActivation)
{
    TArray<FGameplayAbilitySpec*> Matching;
    GetActivatableGameplayAbilitySpecsByAllMatchingTags(GameplayTagContainer, Matching);
    // Activations may grant or clear abilities, which moves the specs: keep handles, not pointers.
    TArray<FGameplayAbilitySpecHandle> Handles;
    for (const FGameplayAbilitySpec* Spec : Matching)
    {
        Handles.Add(Spec->Handle);
    }
    bool bSuccess = false;
    for (const FGameplayAbilitySpecHandle& Handle : Handles)
    {
        bSuccess |= TryActivateAbility(Handle, bAllowRemoteActivation);
    }
    return bSuccess;
}

bool UAbilitySystemComponent::InternalTryActivateAbility(
    FGameplayAbilitySpecHandle Handle, FPredictionKey, UGameplayAbility** OutInstancedAbility,
    FOnGameplayAbilityEnded::FDelegate* OnGameplayAbilityEndedDelegate, const FGameplayEventData* TriggerEventData)
{
    if (OutInstancedAbility)
    {
        *OutInstancedAbility = nullptr;
    }
    FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle);
    const FGameplayAbilityActorInfo* ActorInfo = AbilityActorInfo.Get();
    if (!Spec || !IsValid(Spec->Ability) || !ActorInfo)
    {
        return false;
    }
    UGameplayAbility* Ability = Spec->Ability;
    UGameplayAbility* PrimaryInstance = Spec->GetPrimaryInstance();
    const UGameplayAbility* AbilitySource = PrimaryInstance ? PrimaryInstance : Ability;
    const FGameplayTagContainer* SourceTags = TriggerEventData ? &TriggerEventData->InstigatorTags : nullptr;
    const FGameplayTagContainer* TargetTags = TriggerEventData ? &TriggerEventData->TargetTags : nullptr;
    if (!AbilitySource->CanActivateAbility(Handle, ActorInfo, SourceTags, TargetTags))
    {
        return false;
    }

    const EGameplayAbilityInstancingPolicy::Type Policy = Ability->GetInstancingPolicy();
    if (Policy == EGameplayAbilityInstancingPolicy::InstancedPerActor)
    {
        if (!IsValid(PrimaryInstance))
        {
            return false;
        }
        if (Spec->IsActive())
        {
            if (!Ability->bRetriggerInstancedAbility)
            {
                return false;
            }
            PrimaryInstance->EndAbility(Handle, ActorInfo, PrimaryInstance->CurrentActivationInfo, true, false);
            Spec = FindAbilitySpecFromHandle(Handle);
            if (!Spec)
            {
                return false;
            }
        }
    }

    UGameplayAbility* RunningObject = Ability;
    if (Policy == EGameplayAbilityInstancingPolicy::InstancedPerActor)
    {
        RunningObject = PrimaryInstance;
    }
    else if (Policy == EGameplayAbilityInstancingPolicy::InstancedPerExecution)
    {
        RunningObject = CreateNewInstanceOfAbility(*Spec, Ability);
    }
    if (OutInstancedAbility && RunningObject != Ability)
    {
        *OutInstancedAbility = RunningObject;
    }
    RunningObject->CallActivateAbility(Handle, ActorInfo, FGameplayAbilityActivationInfo(),
                                       OnGameplayAbilityEndedDelegate, TriggerEventData);
    return true;
}

void UAbilitySystemComponent::NotifyAbilityEnded(FGameplayAbilitySpecHandle Handle, UGameplayAbility* Ability, bool)
{
    FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle);
    if (!Spec)
    {
        return;
    }
    if (Spec->ActiveCount > 0)
    {
        --Spec->ActiveCount;
    }
    if (Ability)
    {
        ClearAnimatingAbility(Ability);
    }
    if (Ability && Ability->IsInstantiated() &&
        Ability->GetInstancingPolicy() == EGameplayAbilityInstancingPolicy::InstancedPerExecution)
    {
        RemoveInstanceFromSpec(*Spec, Ability);
        Ability->MarkPendingKill();
    }
}

void UAbilitySystemComponent::CancelAbilityHandle(const FGameplayAbilitySpecHandle& AbilityHandle)
{
    CancelAbilitySpec(AbilityHandle, nullptr);
}

void UAbilitySystemComponent::CancelAllAbilities(UGameplayAbility* Ignore)
{
    TArray<FGameplayAbilitySpecHandle> ActiveHandles;
    for (const FGameplayAbilitySpec& Spec : ActivatableAbilities.Items)
    {
        if (Spec.IsActive())
        {
            ActiveHandles.Add(Spec.Handle);
        }
    }
    for (const FGameplayAbilitySpecHandle& Handle : ActiveHandles)
    {
        CancelAbilitySpec(Handle, Ignore);
    }
}

void UAbilitySystemComponent::CancelAbilitySpec(FGameplayAbilitySpecHandle Handle, UGameplayAbility* Ignore)
{
    const FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle);
    if (!Spec || !IsValid(Spec->Ability))
    {
        return;
    }
    const FGameplayAbilityActorInfo* ActorInfo = AbilityActorInfo.Get();
    if (Spec->Ability->GetInstancingPolicy() == EGameplayAbilityInstancingPolicy::NonInstanced)
    {
        // The default object cancels one activation of the spec.
        if (Spec->Ability != Ignore)
        {
            Spec->Ability->CancelAbility(Handle, ActorInfo, Spec->ActivationInfo, true);
        }
        return;
    }
    for (UGameplayAbility* Instance : Spec->GetAbilityInstances())
    {
        if (IsValid(Instance) && Instance != Ignore && Instance->IsActive())
        {
            Instance->CancelAbility(Handle, ActorInfo, Instance->CurrentActivationInfo, true);
        }
    }
}

// Gameplay events

int32 UAbilitySystemComponent::HandleGameplayEvent(FGameplayTag EventTag, const FGameplayEventData* Payload)
{
    if (const FGameplayEventMulticastDelegate* Delegate = GenericGameplayEventCallbacks.Find(EventTag))
    {
        // A callback may change the map under the delegate being broadcast: call a copy, but only the bindings
        // that the map's delegate still holds.
        const FGameplayEventMulticastDelegate DelegateCopy = *Delegate;
        DelegateCopy.BroadcastWhileBound(
            [this, EventTag](FDelegateHandle Handle)
            {
                const FGameplayEventMulticastDelegate* Live = GenericGameplayEventCallbacks.Find(EventTag);
                return Live && Live->Contains(Handle);
            },
            Payload);
    }
    const TArray<FGameplayEventTagFilterCallbacks> FilterCallbacks = GameplayEventTagContainerDelegates;
    for (const FGameplayEventTagFilterCallbacks& Entry : FilterCallbacks)
    {
        if (Entry.TagFilter.IsEmpty() || EventTag.MatchesAny(Entry.TagFilter))
        {
            Entry.Delegate->Broadcast(EventTag, Payload);
        }
    }
    return 0;
}

FDelegateHandle UAbilitySystemComponent::AddGameplayEventTagContainerDelegate(
    const FGameplayTagContainer& TagFilter, const FGameplayEventTagMulticastDelegate::FDelegate& Delegate)
{
    FGameplayEventTagFilterCallbacks* Entry = GameplayEventTagContainerDelegates.FindByPredicate(
        [&TagFilter](const FGameplayEventTagFilterCallbacks& Item) { return Item.TagFilter == TagFilter; });
    if (!Entry)
    {
        Entry = &GameplayEventTagContainerDelegates.Emplace_GetRef(
            FGameplayEventTagFilterCallbacks{TagFilter, MakeShared<FGameplayEventTagMulticastDelegate>()});
    }
    return Entry->Delegate->Add(Delegate);
}

void UAbilitySystemComponent::RemoveGameplayEventTagContainerDelegate(const FGameplayTagContainer& TagFilter,
                                                                      FDelegateHandle DelegateHandle)
{
    const int32 Index = GameplayEventTagContainerDelegates.IndexOfByPredicate(
        [&TagFilter](const FGameplayEventTagFilterCallbacks& Item) { return Item.TagFilter == TagFilter; });
    if (Index == INDEX_NONE)
    {
        return;
    }
    FGameplayEventTagMulticastDelegate& Delegate = *GameplayEventTagContainerDelegates[Index].Delegate;
    Delegate.Remove(DelegateHandle);
    if (Delegate.NumBindings() == 0)
    {
        GameplayEventTagContainerDelegates.RemoveAt(Index);
    }
}

void UAbilitySystemComponent::BindReflection(TClassBinder<UAbilitySystemComponent>& B)
{
    VM_PROPERTY(B, SpawnedAttributes, EPropertyFlags::Replicated);
    VM_PROPERTY(B, ActivatableAbilities, EPropertyFlags::Replicated);
}

IMPLEMENT_CLASS(UAbilitySystemComponent, "/Script/GameplayAbilities")

// Montages

float UAbilitySystemComponent::PlayMontage(UGameplayAbility* InAnimatingAbility, FGameplayAbilityActivationInfo,
                                           UAnimMontage* NewAnimMontage, float InPlayRate, FName StartSectionName,
                                           float StartTimeSeconds)
{
    UAnimInstance* AnimInstance = AbilityActorInfo.IsValid() ? AbilityActorInfo->GetAnimInstance() : nullptr;
    if (!AnimInstance || !NewAnimMontage)
    {
        return -1.0f;
    }
    const float Duration =
        AnimInstance->Montage_Play(NewAnimMontage, InPlayRate, EMontagePlayReturnType::MontageLength, StartTimeSeconds);
    if (Duration > 0.0f)
    {
        LocalAnimMontageInfo.AnimMontage = NewAnimMontage;
        LocalAnimMontageInfo.AnimatingAbility = InAnimatingAbility;
        if (InAnimatingAbility)
        {
            InAnimatingAbility->SetCurrentMontage(NewAnimMontage);
        }
        if (StartSectionName != NAME_None)
        {
            AnimInstance->Montage_JumpToSection(StartSectionName, NewAnimMontage);
        }
    }
    return Duration;
}

void UAbilitySystemComponent::CurrentMontageStop(float OverrideBlendOutTime)
{
    UAnimInstance* AnimInstance = AbilityActorInfo.IsValid() ? AbilityActorInfo->GetAnimInstance() : nullptr;
    UAnimMontage* MontageToStop = LocalAnimMontageInfo.AnimMontage.Get();
    if (AnimInstance && MontageToStop && AnimInstance->Montage_IsActive(MontageToStop))
    {
        const float BlendOutTime =
            OverrideBlendOutTime >= 0.0f ? OverrideBlendOutTime : MontageToStop->GetDefaultBlendOutTime();
        AnimInstance->Montage_Stop(BlendOutTime, MontageToStop);
    }
}

UAnimMontage* UAbilitySystemComponent::GetCurrentMontage() const
{
    const UAnimInstance* AnimInstance = AbilityActorInfo.IsValid() ? AbilityActorInfo->GetAnimInstance() : nullptr;
    UAnimMontage* Montage = LocalAnimMontageInfo.AnimMontage.Get();
    return AnimInstance && Montage && AnimInstance->Montage_IsActive(Montage) ? Montage : nullptr;
}

UGameplayAbility* UAbilitySystemComponent::GetAnimatingAbility() const
{
    return LocalAnimMontageInfo.AnimatingAbility.Get();
}

void UAbilitySystemComponent::ClearAnimatingAbility(UGameplayAbility* Ability)
{
    if (Ability && LocalAnimMontageInfo.AnimatingAbility.Get() == Ability)
    {
        Ability->SetCurrentMontage(nullptr);
        LocalAnimMontageInfo.AnimatingAbility.Reset();
    }
}
