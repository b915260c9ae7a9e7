#pragma once

#include "GameplayAbilities/AttributeSet.h"

struct FGameplayEffectContextHandle;
struct FGameplayEffectModCallbackData;
struct FGameplayTagContainer;

/** Declares the static identifier accessor of one attribute: GetHealthAttribute() and so on. */
#define RPG_ATTRIBUTE_ACCESSOR(PropertyName) static FGameplayAttribute Get##PropertyName##Attribute();

/**
 * The attributes of every combatant. Damage is a meta attribute: an effect that executes on it is turned into a
 * loss of Health at once and Damage goes back to 0. Health and Mana stay within their maxima, and a change of a
 * maximum keeps the ratio of the value to it. Changes are reported to the owning character.
 */
class URPGAttributeSet : public UAttributeSet
{
    DECLARE_CLASS(URPGAttributeSet, UAttributeSet)

public:
    explicit URPGAttributeSet(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    FGameplayAttributeData Health{1.0f};
    FGameplayAttributeData MaxHealth{1.0f};
    FGameplayAttributeData Mana{0.0f};
    FGameplayAttributeData MaxMana{0.0f};
    /** The attacker's multiplier of damage. */
    FGameplayAttributeData AttackPower{1.0f};
    /** The target's divisor of damage. */
    FGameplayAttributeData DefensePower{1.0f};
    /** Copied by the character into its maximum walking speed. */
    FGameplayAttributeData MoveSpeed{1.0f};
    /** Damage about to be dealt to this character; not replicated. */
    FGameplayAttributeData Damage{0.0f};

    RPG_ATTRIBUTE_ACCESSOR(Health)
    RPG_ATTRIBUTE_ACCESSOR(MaxHealth)
    RPG_ATTRIBUTE_ACCESSOR(Mana)
    RPG_ATTRIBUTE_ACCESSOR(MaxMana)
    RPG_ATTRIBUTE_ACCESSOR(AttackPower)
    RPG_ATTRIBUTE_ACCESSOR(DefensePower)
    RPG_ATTRIBUTE_ACCESSOR(MoveSpeed)
    RPG_ATTRIBUTE_ACCESSOR(Damage)

    void PreAttributeChange(const FGameplayAttribute& Attribute, float& NewValue) override;
    void PostGameplayEffectExecute(const FGameplayEffectModCallbackData& Data) override;
    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    static void BindReflection(TClassBinder<URPGAttributeSet>& Binder);

protected:
    virtual void OnRep_Health(const FGameplayAttributeData& OldValue);
    virtual void OnRep_MaxHealth(const FGameplayAttributeData& OldValue);
    virtual void OnRep_Mana(const FGameplayAttributeData& OldValue);
    virtual void OnRep_MaxMana(const FGameplayAttributeData& OldValue);
    virtual void OnRep_AttackPower(const FGameplayAttributeData& OldValue);
    virtual void OnRep_DefensePower(const FGameplayAttributeData& OldValue);
    virtual void OnRep_MoveSpeed(const FGameplayAttributeData& OldValue);

    /**
     * Keeps Affected's ratio to its maximum when the maximum becomes NewMax: adds the difference to Affected's base
     * value through the owning component (a direct modification, no effect). A previous maximum of 0 or less raises
     * Affected by the whole new maximum.
     */
    void RescaleForNewMaximum(FGameplayAttributeData& Affected, const FGameplayAttributeData& Max, float NewMax,
                              const FGameplayAttribute& AffectedAttr);

private:
    /** Writes an attribute: sets its base value through the owning component; nothing without one. */
    void WriteBaseValue(const FGameplayAttribute& Attribute, float NewValue);

    /** Turns the Damage just executed into a loss of Health and tells the target character. */
    void HandleDamage(const FGameplayEffectContextHandle& Context, class ARPGCharacterBase* TargetCharacter,
                      const FGameplayTagContainer& SourceTags);
};
