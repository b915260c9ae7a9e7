#pragma once

#include "Core/SharedPointer.h"
#include "Engine/Components/ActorComponent.h"
#include "GameplayAbilities/ActiveGameplayEffect.h"
#include "GameplayAbilities/AttributeSet.h"
#include "GameplayAbilities/GameplayAbility.h"
#include "GameplayAbilities/GameplayAbilityActorInfo.h"
#include "GameplayAbilities/GameplayAbilityLocalAnimMontage.h"
#include "GameplayAbilities/GameplayAbilitySpecContainer.h"
#include "GameplayAbilities/GameplayAbilitySpecHandle.h"
#include "GameplayAbilities/GameplayEffectQuery.h"
#include "GameplayAbilities/GameplayEffectSpecHandle.h"
#include "GameplayAbilities/GameplayEventData.h"
#include "GameplayAbilities/GameplayModifierEvaluatedData.h"
#include "GameplayAbilities/GameplayModOp.h"

class UAnimMontage;

/**
 * The ability system of one actor: its attribute sets (found among the owner's subobjects), the effects applied
 * to it and the tags it owns. Attributes change only through this component:
 * - an instant effect executes each modifier, then each execution's output modifiers, on base values; the owning
 *   set's PreGameplayEffectExecute may skip a modifier, PostGameplayEffectExecute sees each executed one;
 * - a lasting effect (duration or infinite) is active until removed or expired; its modifiers aggregate into
 *   current values (see the aggregation order on SetNumericAttributeBase);
 * - direct modifications and replicated base values change base values without effect callbacks.
 * Every current value is recomputed from its base value and the active modifiers whenever either changes, and
 * the set's PreAttributeChange sees the new value first. Effects with a duration expire through a timer of the
 * world's timer manager; outside a world they last until removed. There is no networking: the component acts as
 * the authority.
 *
 * Abilities are granted as specs (GiveAbility, on the authority only) and activated by handle or by tag; each
 * activation runs until its ability ends it. Gameplay events (HandleGameplayEvent) reach the callbacks registered
 * for a matching tag filter.
 */
class UAbilitySystemComponent : public UActorComponent
{
    DECLARE_CLASS(UAbilitySystemComponent, UActorComponent)

public:
    explicit UAbilitySystemComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    // Attribute sets

    /** The attribute sets of the owner, in the order they were found. */
    const TArray<UAttributeSet*>& GetSpawnedAttributes() const { return SpawnedAttributes; }
    /** The set of AttributeClass (or a subclass), or null. */
    const UAttributeSet* GetAttributeSubobject(const TSubclassOf<UAttributeSet> AttributeClass) const;
    template <typename T>
    const T* GetSet() const
    {
        return static_cast<const T*>(GetAttributeSubobject(T::StaticClass()));
    }
    bool HasAttributeSetForAttribute(const FGameplayAttribute& Attribute) const;

    // Actor info

    /** Who the component works for; allocated when the component registers. */
    TSharedPtr<FGameplayAbilityActorInfo> AbilityActorInfo;

    /** Sets the owner and the avatar (and what is found from them: player controller, movement component). */
    virtual void InitAbilityActorInfo(AActor* InOwnerActor, AActor* InAvatarActor);
    /** Finds the player controller and movement component again for the same owner and avatar. */
    void RefreshAbilityActorInfo();
    AActor* GetOwnerActor() const;
    AActor* GetAvatarActor() const;

    // Tags

    /** The tags granted by active effects plus the loose tags, each held while its count is above 0. */
    const FGameplayTagContainer& GetOwnedGameplayTags() const { return OwnedTags; }
    /** Replaces TagContainer's tags with the owned tags. */
    void GetOwnedGameplayTags(FGameplayTagContainer& TagContainer) const;
    bool HasMatchingGameplayTag(const FGameplayTag& TagToCheck) const { return OwnedTags.HasTag(TagToCheck); }
    bool HasAnyMatchingGameplayTags(const FGameplayTagContainer& TagContainer) const
    {
        return OwnedTags.HasAny(TagContainer);
    }
    bool HasAllMatchingGameplayTags(const FGameplayTagContainer& TagContainer) const
    {
        return OwnedTags.HasAll(TagContainer);
    }
    /** How many times Tag itself is owned (effects and loose additions together). */
    int32 GetTagCount(const FGameplayTag& Tag) const;
    /** Owns Tag Count more times, without an effect. */
    void AddLooseGameplayTag(const FGameplayTag& Tag, int32 Count = 1);
    void RemoveLooseGameplayTag(const FGameplayTag& Tag, int32 Count = 1);
    void AddLooseGameplayTags(const FGameplayTagContainer& Tags, int32 Count = 1);
    void RemoveLooseGameplayTags(const FGameplayTagContainer& Tags, int32 Count = 1);

    // Effects

    /** A new context: instigator the owner actor, effect causer the avatar actor. */
    virtual FGameplayEffectContextHandle MakeEffectContext() const;
    /**
     * A spec of GameplayEffectClass at Level (the class default object is its definition); an invalid Context is
     * replaced by MakeEffectContext. Captures the source tags and the snapshot source attributes. An invalid handle
     * for an empty class.
     */
    virtual FGameplayEffectSpecHandle MakeOutgoingSpec(TSubclassOf<UGameplayEffect> GameplayEffectClass, float Level,
                                                       FGameplayEffectContextHandle Context) const;

    /** Applies Spec to Target (see ApplyGameplayEffectSpecToSelf); an invalid handle for a null target. */
    FActiveGameplayEffectHandle ApplyGameplayEffectSpecToTarget(const FGameplayEffectSpec& Spec,
                                                                UAbilitySystemComponent* Target,
                                                                FPredictionKey PredictionKey = FPredictionKey());
    /**
     * Applies a copy of Spec to this component, capturing this component's owned tags as the target tags. An
     * instant effect executes at once and returns a handle that is not valid but reports WasSuccessfullyApplied; a
     * lasting effect becomes active and returns its handle. A spec without definition applies nothing.
     */
    FActiveGameplayEffectHandle ApplyGameplayEffectSpecToSelf(const FGameplayEffectSpec& Spec,
                                                              FPredictionKey PredictionKey = FPredictionKey());
    /** Makes a spec of GameplayEffect at Level (MakeEffectContext when Context is invalid) and applies it to Target. */
    FActiveGameplayEffectHandle ApplyGameplayEffectToTarget(const UGameplayEffect* GameplayEffect,
                                                            UAbilitySystemComponent* Target,
                                                            float Level = UGameplayEffect::INVALID_LEVEL,
                                                            FGameplayEffectContextHandle Context = {},
                                                            FPredictionKey PredictionKey = FPredictionKey());
    FActiveGameplayEffectHandle ApplyGameplayEffectToSelf(const UGameplayEffect* GameplayEffect,
                                                          float Level = UGameplayEffect::INVALID_LEVEL,
                                                          FGameplayEffectContextHandle Context = {},
                                                          FPredictionKey PredictionKey = FPredictionKey());

    /** Removes the active effect of Handle (stacks are not counted: any StacksToRemove removes it); false when it is
     * not active here. */
    bool RemoveActiveGameplayEffect(FActiveGameplayEffectHandle Handle, int32 StacksToRemove = -1);
    /** Removes every active effect matching Query; returns how many went. */
    int32 RemoveActiveEffects(const FGameplayEffectQuery& Query, int32 StacksToRemove = -1);

    /** For each active effect matching Query, in application order: (seconds remaining, total duration); an
     * infinite effect reports (-1, -1). */
    TArray<TPair<float, float>> GetActiveEffectsTimeRemainingAndDuration(const FGameplayEffectQuery& Query) const;
    /** The handles of the active effects matching Query, in application order. */
    TArray<FActiveGameplayEffectHandle> GetActiveEffects(const FGameplayEffectQuery& Query) const;
    int32 GetNumActiveGameplayEffects() const { return ActiveGameplayEffects.Num(); }
    /** The active effect of Handle, or null; valid until the next effect is applied or removed. */
    const FActiveGameplayEffect* GetActiveGameplayEffect(FActiveGameplayEffectHandle Handle) const;

    // Attributes

    /**
     * Sets Attribute's base value and recomputes its current value: the base plus the sum of the active additive
     * magnitudes, times the product of the multiplicative ones, divided by the product of the (non-zero) division
     * ones; an active override replaces that, the most recently applied override winning. No effect callbacks.
     * Does nothing when the component has no set for Attribute.
     */
    void SetNumericAttributeBase(const FGameplayAttribute& Attribute, float NewBaseValue);
    /** The current value; 0 when the component has no set for Attribute. */
    float GetNumericAttribute(const FGameplayAttribute& Attribute) const;
    /** The base value; 0 when the component has no set for Attribute. */
    float GetNumericAttributeBase(const FGameplayAttribute& Attribute) const;
    /**
     * The current value in OutValue and true; false (OutValue untouched) when the component has no set for
     * Attribute. What HasAttributeSetForAttribute followed by GetNumericAttribute tells, finding the set once.
     */
    bool TryGetNumericAttribute(const FGameplayAttribute& Attribute, float& OutValue) const;
    /**
     * The direct modification: applies one modifier to the base value (Division by 0 is skipped), without an effect
     * and without the execution callbacks; the current value is recomputed.
     */
    void ApplyModToAttribute(const FGameplayAttribute& Attribute, EGameplayModOp::Type ModifierOp,
                             float ModifierMagnitude);
    /** ApplyModToAttribute; the engine's name for the form that skips the authority test. */
    void ApplyModToAttributeUnsafe(const FGameplayAttribute& Attribute, EGameplayModOp::Type ModifierOp,
                                   float ModifierMagnitude);
    /**
     * The handling of a base value received by replication (attribute sets call it from their OnRep functions):
     * the base value becomes NewValue and the current value is recomputed. No effect callbacks and no
     * PreAttributeChange: the sending side has run them.
     */
    void SetBaseAttributeValueFromReplication(const FGameplayAttribute& Attribute, float NewValue, float OldValue);

    // Abilities

    /**
     * Grants the ability of Spec and returns the granted spec's handle (Spec's own handle, or a new one when Spec's is
     * invalid or granted already). An InstancedPerActor ability gets its instance now. An invalid handle when Spec has
     * no ability or the owner is not the authority.
     */
    FGameplayAbilitySpecHandle GiveAbility(const FGameplayAbilitySpec& Spec);
    /** Removes the grant of Handle: its running activations end (not cancelled) and its instances are destroyed. */
    void ClearAbility(const FGameplayAbilitySpecHandle& Handle);
    /** ClearAbility for every grant. */
    void ClearAllAbilities();
    /** The granted spec of Handle, or null; valid until the next grant or removal. */
    FGameplayAbilitySpec* FindAbilitySpecFromHandle(FGameplayAbilitySpecHandle Handle);
    const FGameplayAbilitySpec* FindAbilitySpecFromHandle(FGameplayAbilitySpecHandle Handle) const;
    /** The granted specs, in grant order. */
    TArray<FGameplayAbilitySpec>& GetActivatableAbilities() { return ActivatableAbilities.Items; }
    const TArray<FGameplayAbilitySpec>& GetActivatableAbilities() const { return ActivatableAbilities.Items; }
    /**
     * Appends the granted specs whose ability's AbilityTags contain every tag of GameplayTagContainer (a parent
     * counts: a query "A" matches an ability tagged "A.B"); an empty query matches nothing. With
     * bOnlyAbilitiesThatSatisfyTagRequirements, abilities blocked by the owner's tags are left out.
     */
    void
    GetActivatableGameplayAbilitySpecsByAllMatchingTags(const FGameplayTagContainer& GameplayTagContainer,
                                                        TArray<FGameplayAbilitySpec*>& MatchingGameplayAbilities,
                                                        bool bOnlyAbilitiesThatSatisfyTagRequirements = true) const;

    /**
     * Activates the ability of Handle; false for an unknown handle, an ability that may not activate here or now,
     * or a running InstancedPerActor ability that does not retrigger. There is no remote machine to ask, so
     * bAllowRemoteActivation changes nothing: an ability that must run elsewhere does not activate.
     */
    bool TryActivateAbility(FGameplayAbilitySpecHandle Handle, bool bAllowRemoteActivation = true);
    /** TryActivateAbility on every spec matching GameplayTagContainer; true when at least one activated. */
    bool TryActivateAbilitiesByTag(const FGameplayTagContainer& GameplayTagContainer,
                                   bool bAllowRemoteActivation = true);
    /**
     * Activates here without the network checks. The instance that runs the activation (null for a non-instanced
     * ability) goes to OutInstancedAbility, OnGameplayAbilityEndedDelegate is bound for this activation's end, and
     * TriggerEventData (when given) is the event that activates it.
     */
    bool InternalTryActivateAbility(FGameplayAbilitySpecHandle Handle,
                                    FPredictionKey InPredictionKey = FPredictionKey(),
                                    UGameplayAbility** OutInstancedAbility = nullptr,
                                    FOnGameplayAbilityEnded::FDelegate* OnGameplayAbilityEndedDelegate = nullptr,
                                    const FGameplayEventData* TriggerEventData = nullptr);
    /** Cancels the running activations of Handle's grant. */
    void CancelAbilityHandle(const FGameplayAbilitySpecHandle& AbilityHandle);
    /** Cancels every running activation except those run by Ignore. */
    void CancelAllAbilities(UGameplayAbility* Ignore = nullptr);
    /** Called by an ability whose activation ended: counts it off the spec and destroys a per-execution instance. */
    virtual void NotifyAbilityEnded(FGameplayAbilitySpecHandle Handle, UGameplayAbility* Ability, bool bWasCancelled);
    /** True when the owner is the authority (or the component has no owner). */
    bool IsOwnerActorAuthoritative() const;

    // Gameplay events

    /**
     * Handles the event EventTag: every callback whose filter EventTag matches (MatchesAny, so a filter "A" takes
     * "A.B"; an empty filter takes every event) is called with EventTag and Payload, as are the
     * GenericGameplayEventCallbacks of exactly EventTag. A callback removed during the handling is not called.
     * Returns the number of abilities the event triggered; abilities are not triggered by events here, so 0.
     */
    virtual int32 HandleGameplayEvent(FGameplayTag EventTag, const FGameplayEventData* Payload);
    /** Registers Delegate for the events matching TagFilter; remove it with the same filter and the handle. */
    FDelegateHandle AddGameplayEventTagContainerDelegate(const FGameplayTagContainer& TagFilter,
                                                         const FGameplayEventTagMulticastDelegate::FDelegate& Delegate);
    void RemoveGameplayEventTagContainerDelegate(const FGameplayTagContainer& TagFilter,
                                                 FDelegateHandle DelegateHandle);

    /** Callbacks of one event tag, matched exactly. */
    TMap<FGameplayTag, FGameplayEventMulticastDelegate> GenericGameplayEventCallbacks;

    // Montages

    /**
     * Plays NewAnimMontage on the avatar's animation instance (interrupting what plays there) at InPlayRate, from
     * StartTimeSeconds, then jumps to StartSectionName when one is named. When it plays, it becomes the current
     * montage and InAnimatingAbility the animating ability, whose current montage it also becomes. Returns the
     * montage's length in seconds; 0 or less when nothing played (no animation instance, no montage, a length or
     * rate of 0 or less).
     */
    virtual float PlayMontage(UGameplayAbility* InAnimatingAbility, FGameplayAbilityActivationInfo ActivationInfo,
                              UAnimMontage* NewAnimMontage, float InPlayRate, FName StartSectionName = NAME_None,
                              float StartTimeSeconds = 0.0f);
    /** Stops the current montage, blending out over OverrideBlendOutTime seconds (below 0: its own blend-out time). */
    virtual void CurrentMontageStop(float OverrideBlendOutTime = -1.0f);
    /** The montage played last, while the animation instance plays it and it is not blending out; else null. */
    UAnimMontage* GetCurrentMontage() const;
    /** The ability the last montage was played for, until cleared; null when destroyed. */
    UGameplayAbility* GetAnimatingAbility() const;
    /** When Ability is the animating ability: it is no longer, and its current montage is cleared. */
    void ClearAnimatingAbility(UGameplayAbility* Ability);

    static void BindReflection(TClassBinder<UAbilitySystemComponent>& B);

protected:
    /** Sets up the actor info with the owner as owner and avatar and finds the owner's attribute sets. */
    void OnRegister() override;

    /** The sets found among the owner's subobjects. */
    TArray<UAttributeSet*> SpawnedAttributes;

    /** The granted abilities; reflected, so their instances and source objects stay alive. */
    FGameplayAbilitySpecContainer ActivatableAbilities;

private:
    /** The callbacks of one tag filter; shared, so a handling in progress keeps them alive. */
    struct FGameplayEventTagFilterCallbacks
    {
        FGameplayTagContainer TagFilter;
        TSharedPtr<FGameplayEventTagMulticastDelegate> Delegate;
    };

    UGameplayAbility* CreateNewInstanceOfAbility(FGameplayAbilitySpec& Spec, const UGameplayAbility* Ability);
    void RemoveInstanceFromSpec(FGameplayAbilitySpec& Spec, UGameplayAbility* Instance);
    /** Whether the network execution policy lets the ability run on this machine. */
    bool CanRunHere(const UGameplayAbility& Ability) const;
    void CancelAbilitySpec(FGameplayAbilitySpecHandle Handle, UGameplayAbility* Ignore);

    TArray<FGameplayEventTagFilterCallbacks> GameplayEventTagContainerDelegates;
    FGameplayAbilityLocalAnimMontage LocalAnimMontageInfo;

    void FindOwnedAttributeSets();
    /** The first live set of SetClass or a subclass, in the order found; a structure finds none. */
    UAttributeSet* FindAttributeSetOfClass(const UStruct* SetClass) const;
    UAttributeSet* FindAttributeSetForAttribute(const FGameplayAttribute& Attribute) const;
    /**
     * Attribute's record in the set found for it, with that set in OutSet; null (and OutSet null) when there is
     * none. The set is of the attribute's class, so the record is read without checking it again.
     */
    FGameplayAttributeData* FindAttributeData(const FGameplayAttribute& Attribute, UAttributeSet*& OutSet) const;

    void ExecuteGameplayEffect(const FGameplayEffectSpec& Spec);
    void ExecuteModifiers(const FGameplayEffectSpec& Spec);
    void ExecuteExecutions(const FGameplayEffectSpec& Spec);
    /** Runs the execution hooks around one base value change; false when the modifier did not execute. */
    bool InternalExecuteMod(const FGameplayEffectSpec& Spec, FGameplayModifierEvaluatedData& ModEvalData);

    FActiveGameplayEffectHandle AddActiveGameplayEffect(const FGameplayEffectSpec& Spec, FPredictionKey PredictionKey);
    void RemoveActiveGameplayEffectAt(int32 Index);
    /** Ends the effect of Handle once its duration has passed; called by its world timer. */
    void CheckDurationExpired(FActiveGameplayEffectHandle Handle);

    void SetAttributeBaseValue(const FGameplayAttribute& Attribute, float NewBaseValue);
    /** Aggregates the active modifiers of Attribute onto its base value. */
    float EvaluateCurrentValue(const FGameplayAttribute& Attribute, float BaseValue) const;
    /** Recomputes Attribute's current value in Set, the set found for it. */
    void UpdateCurrentValue(const FGameplayAttribute& Attribute, UAttributeSet& Set);
    /** The same, with Data the attribute's record in Set. */
    void UpdateCurrentValue(const FGameplayAttribute& Attribute, UAttributeSet& Set, FGameplayAttributeData& Data);
    void UpdateAttributesOf(const FGameplayEffectSpec& Spec);

    void UpdateTagCount(const FGameplayTag& Tag, int32 CountDelta);
    void UpdateTagCounts(const FGameplayTagContainer& Tags, int32 CountDelta);

    float GetWorldTime() const;

    TArray<FActiveGameplayEffect> ActiveGameplayEffects;

    /** One active modifier: its effect's place in ActiveGameplayEffects and its index in the effect's definition. */
    struct FActiveModifierRef
    {
        int32 EffectIndex;
        int32 ModifierIndex;
    };
    /** The active modifiers of one attribute, in aggregation order: effects as applied, then modifier order. */
    struct FAttributeModifiers
    {
        FGameplayAttribute Attribute;
        TArray<FActiveModifierRef> Modifiers;
    };
    /**
     * Kept with ActiveGameplayEffects, so that a current value is computed from its attribute's modifiers only. An
     * effect's modifiers are indexed when it becomes active: definitions, class defaults, do not change after that.
     */
    TArray<FAttributeModifiers> ActiveModifiersByAttribute;
    void IndexModifiersOf(int32 EffectIndex);
    void UnindexModifiersOf(int32 EffectIndex);
    TMap<FGameplayTag, int32> GameplayTagCounts;
    FGameplayTagContainer OwnedTags;
};

/** The body of an attribute set's OnRep function for attribute PropertyName of ClassName. */
#define GAMEPLAYATTRIBUTE_REPNOTIFY(ClassName, PropertyName, OldValue)                                                 \
    if (UAbilitySystemComponent* RepNotifyComponent = GetOwningAbilitySystemComponent())                               \
    {                                                                                                                  \
        RepNotifyComponent->SetBaseAttributeValueFromReplication(                                                      \
            ClassName::Get##PropertyName##Attribute(), PropertyName.GetBaseValue(), (OldValue).GetBaseValue());        \
    }
