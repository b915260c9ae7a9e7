/*
 * Registers a combatant's attributes for reflection and replication, and keeps them consistent as
 * they change. Before a maximum changes, PreAttributeChange shifts the matching Health or Mana so
 * that its share of the maximum survives. After a gameplay effect has executed,
 * PostGameplayEffectExecute branches on the attribute: Damage goes through HandleDamage and
 * becomes a loss of Health, Health and Mana are clamped and written back, and MoveSpeed is only
 * reported. Values are written through the owning ability system component, and the target
 * character is told only after the write, so its handlers can read the new value.
 */
#include "Abilities/RPGAttributeSet.h"

#include "Characters/RPGCharacterBase.h"
#include "CoreUObject/Replication.h"
#include "Engine/Collision/HitResult.h"
#include "Engine/GameFramework/Controller.h"
#include "Engine/GameFramework/PlayerController.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/GameplayEffectModCallbackData.h"
#include "GameplayAbilities/GameplayEffectSpec.h"
#include "GameplayAbilities/GameplayModifierEvaluatedData.h"
#include "Vellmoor.h"

#include <cmath>
#include <optional>

IMPLEMENT_CLASS(URPGAttributeSet, VELLMOOR_PACKAGE)

#define RPG_ATTRIBUTE_ACCESSOR_BODY(PropertyName)                                                                      \
    FGameplayAttribute URPGAttributeSet::Get##PropertyName##Attribute()                                                \
    {                                                                                                                  \
        static const FGameplayAttribute Attribute(FindAttributeProperty(StaticClass(), #PropertyName));                \
        return Attribute;                                                                                              \
    }

RPG_ATTRIBUTE_ACCESSOR_BODY(Health)
RPG_ATTRIBUTE_ACCESSOR_BODY(MaxHealth)
RPG_ATTRIBUTE_ACCESSOR_BODY(Mana)
RPG_ATTRIBUTE_ACCESSOR_BODY(MaxMana)
RPG_ATTRIBUTE_ACCESSOR_BODY(AttackPower)
RPG_ATTRIBUTE_ACCESSOR_BODY(DefensePower)
RPG_ATTRIBUTE_ACCESSOR_BODY(MoveSpeed)
RPG_ATTRIBUTE_ACCESSOR_BODY(Damage)

namespace
{
/** The game's clamp: below 0 or not a number gives 0, otherwise at most Max. */
float ClampToMaximum(float Value, float Max)
{
    // A NaN fails every ordered comparison, so without the isnan test it would fall through to the
    // last line and come out as Max, turning a broken value into full health.
    if (std::isnan(Value) || Value < 0.0f)
    {
        return 0.0f;
    }
    return Value < Max ? Value : Max;
}
} // namespace

URPGAttributeSet::URPGAttributeSet(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void URPGAttributeSet::BindReflection(TClassBinder<URPGAttributeSet>& Binder)
{
    constexpr EPropertyFlags ReadOnly = EPropertyFlags::BlueprintReadOnlyAccess;
    VM_PROPERTY_REPNOTIFY(Binder, Health, ReadOnly);
    VM_PROPERTY_REPNOTIFY(Binder, MaxHealth, ReadOnly);
    VM_PROPERTY_REPNOTIFY(Binder, Mana, ReadOnly);
    VM_PROPERTY_REPNOTIFY(Binder, MaxMana, ReadOnly);
    VM_PROPERTY_REPNOTIFY(Binder, AttackPower, ReadOnly);
    VM_PROPERTY_REPNOTIFY(Binder, DefensePower, ReadOnly);
    VM_PROPERTY_REPNOTIFY(Binder, MoveSpeed, ReadOnly);
    // Damage takes the macro without a notify because it has no OnRep function and is not listed
    // in GetLifetimeReplicatedProps.
    VM_PROPERTY(Binder, Damage, ReadOnly);

    // The list matches the REPNOTIFY properties above one for one. A new replicated attribute
    // needs an entry in both lists and in GetLifetimeReplicatedProps.
    constexpr EFunctionFlags RepNotify = EFunctionFlags::Protected;
    VM_FUNCTION(Binder, OnRep_Health, RepNotify, "OldValue");
    VM_FUNCTION(Binder, OnRep_MaxHealth, RepNotify, "OldValue");
    VM_FUNCTION(Binder, OnRep_Mana, RepNotify, "OldValue");
    VM_FUNCTION(Binder, OnRep_MaxMana, RepNotify, "OldValue");
    VM_FUNCTION(Binder, OnRep_AttackPower, RepNotify, "OldValue");
    VM_FUNCTION(Binder, OnRep_DefensePower, RepNotify, "OldValue");
    VM_FUNCTION(Binder, OnRep_MoveSpeed, RepNotify, "OldValue");
}

void URPGAttributeSet::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    // COND_None puts no condition on which connections receive the value, and REPNOTIFY_OnChanged
    // skips the OnRep function when the arriving value equals the local one.
    DOREPLIFETIME_CONDITION_NOTIFY(URPGAttributeSet, Health, COND_None, REPNOTIFY_OnChanged);
    DOREPLIFETIME_CONDITION_NOTIFY(URPGAttributeSet, MaxHealth, COND_None, REPNOTIFY_OnChanged);
    DOREPLIFETIME_CONDITION_NOTIFY(URPGAttributeSet, Mana, COND_None, REPNOTIFY_OnChanged);
    DOREPLIFETIME_CONDITION_NOTIFY(URPGAttributeSet, MaxMana, COND_None, REPNOTIFY_OnChanged);
    DOREPLIFETIME_CONDITION_NOTIFY(URPGAttributeSet, AttackPower, COND_None, REPNOTIFY_OnChanged);
    DOREPLIFETIME_CONDITION_NOTIFY(URPGAttributeSet, DefensePower, COND_None, REPNOTIFY_OnChanged);
    DOREPLIFETIME_CONDITION_NOTIFY(URPGAttributeSet, MoveSpeed, COND_None, REPNOTIFY_OnChanged);
}

void URPGAttributeSet::OnRep_Health(const FGameplayAttributeData& OldValue)
{
    // The macro hands the replicated value to the ability system component as the new base value,
    // so modifiers the client has predicted stay applied on top of it. The other OnRep functions
    // do the same for their attributes.
    GAMEPLAYATTRIBUTE_REPNOTIFY(URPGAttributeSet, Health, OldValue);
}

void URPGAttributeSet::OnRep_MaxHealth(const FGameplayAttributeData& OldValue)
{
    GAMEPLAYATTRIBUTE_REPNOTIFY(URPGAttributeSet, MaxHealth, OldValue);
}

void URPGAttributeSet::OnRep_Mana(const FGameplayAttributeData& OldValue)
{
    GAMEPLAYATTRIBUTE_REPNOTIFY(URPGAttributeSet, Mana, OldValue);
}

void URPGAttributeSet::OnRep_MaxMana(const FGameplayAttributeData& OldValue)
{
    GAMEPLAYATTRIBUTE_REPNOTIFY(URPGAttributeSet, MaxMana, OldValue);
}

void URPGAttributeSet::OnRep_AttackPower(const FGameplayAttributeData& OldValue)
{
    GAMEPLAYATTRIBUTE_REPNOTIFY(URPGAttributeSet, AttackPower, OldValue);
}

void URPGAttributeSet::OnRep_DefensePower(const FGameplayAttributeData& OldValue)
{
    GAMEPLAYATTRIBUTE_REPNOTIFY(URPGAttributeSet, DefensePower, OldValue);
}

void URPGAttributeSet::OnRep_MoveSpeed(const FGameplayAttributeData& OldValue)
{
    GAMEPLAYATTRIBUTE_REPNOTIFY(URPGAttributeSet, MoveSpeed, OldValue);
}

// Runs before the new value is stored: MaxHealth and MaxMana still hold the old maximum while
// NewValue is the coming one, and the rescaling needs both. NewValue itself is never altered here.
void URPGAttributeSet::PreAttributeChange(const FGameplayAttribute& Attribute, float& NewValue)
{
    if (Attribute == GetMaxHealthAttribute())
    {
        RescaleForNewMaximum(Health, MaxHealth, NewValue, GetHealthAttribute());
    }
    else if (Attribute == GetMaxManaAttribute())
    {
        RescaleForNewMaximum(Mana, MaxMana, NewValue, GetManaAttribute());
    }
}

void URPGAttributeSet::RescaleForNewMaximum(FGameplayAttributeData& Affected, const FGameplayAttributeData& Max,
                                            float NewMax, const FGameplayAttribute& AffectedAttr)
{
    UAbilitySystemComponent* OwningComponent = GetOwningAbilitySystemComponent();
    const float CurrentMax = Max.GetCurrentValue();
    // An unchanged maximum needs no modification, and without an owning component there is nothing
    // to apply one through.
    if (std::fabs(CurrentMax - NewMax) > 1.0e-8f && OwningComponent)
    {
        const float Current = Affected.GetCurrentValue();
        // The modification is additive, so this is the difference and not the target value. With
        // Health 50 of 100 and a new maximum of 200, 50 * 200 / 100 - 50 gives +50, hence 100 of
        // 200. The test for a positive maximum also keeps the division from a zero: Mana 0 of 0
        // with a new maximum of 80 gets +80 and starts full.
        const float Delta = CurrentMax > 0.0f ? (Current * NewMax) / CurrentMax - Current : NewMax;
        OwningComponent->ApplyModToAttributeUnsafe(AffectedAttr, EGameplayModOp::Additive, Delta);
    }
}

void URPGAttributeSet::WriteBaseValue(const FGameplayAttribute& Attribute, float NewValue)
{
    if (UAbilitySystemComponent* OwningComponent = GetOwningAbilitySystemComponent())
    {
        OwningComponent->SetNumericAttributeBase(Attribute, NewValue);
    }
}

// Called once an execution has already changed the attribute's base value, as instant and periodic
// effects do; the values read below therefore include the change.
void URPGAttributeSet::PostGameplayEffectExecute(const FGameplayEffectModCallbackData& Data)
{
    const FGameplayEffectContextHandle Context = Data.EffectSpec.GetContext();
    const FGameplayTagContainer* AggregatedSourceTags = Data.EffectSpec.CapturedSourceTags.GetAggregatedTags();
    // The aggregated tags may be null. An empty container stands in, so the notifications can take
    // a reference in either case.
    const FGameplayTagContainer SourceTags = AggregatedSourceTags ? *AggregatedSourceTags : FGameplayTagContainer();
    const FGameplayModifierEvaluatedData& Evaluated = Data.EvaluatedData;
    // Only an additive magnitude is itself a change; other operations report 0. It is the
    // requested change, not the clamped one: healing 30 at Health 90 of 100 stores 100 but reports
    // 30.
    const float Delta = Evaluated.ModifierOp == EGameplayModOp::Additive ? Evaluated.Magnitude : 0.0f;

    // Each weak pointer read goes through the object array: read the avatar once.
    ARPGCharacterBase* TargetCharacter = nullptr;
    const TSharedPtr<FGameplayAbilityActorInfo>& TargetInfo = Data.Target.AbilityActorInfo;
    // Without actor info, an avatar or an avatar of the right class, TargetCharacter stays null.
    // The attributes are still clamped and damage still applies; only the notifications drop out.
    if (AActor* TargetAvatar = TargetInfo.IsValid() ? TargetInfo->AvatarActor.Get() : nullptr)
    {
        TargetCharacter = Cast<ARPGCharacterBase>(TargetAvatar);
    }

    if (Evaluated.Attribute == GetDamageAttribute())
    {
        HandleDamage(Context, TargetCharacter, SourceTags);
    }
    else if (Evaluated.Attribute == GetHealthAttribute())
    {
        WriteBaseValue(GetHealthAttribute(), ClampToMaximum(Health.GetCurrentValue(), MaxHealth.GetCurrentValue()));
        if (TargetCharacter)
        {
            TargetCharacter->NotifyHealthChanged(Delta, SourceTags);
        }
    }
    else if (Evaluated.Attribute == GetManaAttribute())
    {
        WriteBaseValue(GetManaAttribute(), ClampToMaximum(Mana.GetCurrentValue(), MaxMana.GetCurrentValue()));
        if (TargetCharacter)
        {
            TargetCharacter->NotifyManaChanged(Delta, SourceTags);
        }
    }
    else if (Evaluated.Attribute == GetMoveSpeedAttribute())
    {
        // MoveSpeed has no maximum to be clamped to, so nothing is written back.
        if (TargetCharacter)
        {
            TargetCharacter->NotifyMoveSpeedChanged(Delta, SourceTags);
        }
    }
}

void URPGAttributeSet::HandleDamage(const FGameplayEffectContextHandle& Context, ARPGCharacterBase* TargetCharacter,
                                    const FGameplayTagContainer& SourceTags)
{
    // May be null, for instance when the effect has no instigator with such a component. The
    // source actor and character then stay null and the damage is dealt all the same.
    UAbilitySystemComponent* SourceComponent = Context.GetOriginalInstigatorAbilitySystemComponent();

    AActor* SourceActor = nullptr;
    ARPGCharacterBase* SourceCharacter = nullptr;
    AActor* SourceAvatar = SourceComponent && SourceComponent->AbilityActorInfo.IsValid()
                               ? SourceComponent->AbilityActorInfo->AvatarActor.Get()
                               : nullptr;
    if (SourceAvatar)
    {
        SourceActor = SourceAvatar;
        AController* SourceController = SourceComponent->AbilityActorInfo->PlayerController.Get();
        if (!SourceController)
        {
            // The actor info names only a player controller, so a pawn driven by any other
            // controller is asked for it directly.
            if (APawn* Pawn = Cast<APawn>(SourceActor))
            {
                SourceController = Pawn->GetController();
            }
        }
        // A controller's present pawn takes precedence over the avatar, which may be a different
        // actor; the avatar itself counts only when no controller was found.
        SourceCharacter = SourceController ? Cast<ARPGCharacterBase>(SourceController->GetPawn())
                                           : Cast<ARPGCharacterBase>(SourceActor);
        // The causer, such as a weapon or projectile, replaces the avatar as the reported actor,
        // while SourceCharacter keeps naming who is behind it.
        if (AActor* EffectCauser = Context.GetEffectCauser())
        {
            SourceActor = EffectCauser;
        }
    }

    // The event reads its own copy of the context's hit, or one empty hit made once: clearing a hit result for
    // every blow was a noticeable part of it.
    static const FHitResult NoHit;
    std::optional<FHitResult> ContextHit;
    if (const FHitResult* HitInContext = Context.GetHitResult())
    {
        ContextHit.emplace(*HitInContext);
    }
    const FHitResult& Hit = ContextHit ? *ContextHit : NoHit;

    // Found once for both writes: the search goes through the owner's interface.
    UAbilitySystemComponent* OwningComponent = GetOwningAbilitySystemComponent();
    // Must be read before the reset below, which would leave 0 here. The reset happens whatever
    // the amount, because executions add to Damage: a leftover 10 would turn a following 15 into
    // 25.
    const float LocalDamage = Damage.GetCurrentValue();
    if (OwningComponent)
    {
        OwningComponent->SetNumericAttributeBase(GetDamageAttribute(), 0.0f);
    }
    if (LocalDamage > 0.0f)
    {
        // Health 30 less 45 damage gives -15, which is stored as 0. The character is still told
        // the full 45, not the 30 that was left to lose.
        const float NewHealth = ClampToMaximum(Health.GetCurrentValue() - LocalDamage, MaxHealth.GetCurrentValue());
        if (OwningComponent)
        {
            OwningComponent->SetNumericAttributeBase(GetHealthAttribute(), NewHealth);
        }
        if (TargetCharacter)
        {
            TargetCharacter->NotifyDamaged(LocalDamage, Hit, SourceTags, SourceCharacter, SourceActor);
            TargetCharacter->NotifyHealthChanged(-LocalDamage, SourceTags);
        }
    }
}
