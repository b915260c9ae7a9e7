#pragma once

#include "CombatTestTypes.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/GameplayEffectSpec.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

/**
 * An attacker and a target in a world of the test's own, both with their abilities initialised (the state of a
 * possessed character on the server). Effects go the game's way: a spec made by the source's component, applied
 * to the target's component.
 */
class CombatFixture
{
protected:
    CombatFixture()
    {
        Attacker = World.Spawn<ATestCombatant>();
        Target = World.Spawn<ATestCombatant>();
        Attacker->SetAbilitiesInitialized(true);
        Target->SetAbilitiesInitialized(true);
    }

    static UAbilitySystemComponent* AbilitySystemOf(const ARPGCharacterBase* Character)
    {
        return Character->GetAbilitySystemComponent();
    }
    static void SetBase(const ARPGCharacterBase* Character, const FGameplayAttribute& Attribute, float Value)
    {
        AbilitySystemOf(Character)->SetNumericAttributeBase(Attribute, Value);
    }
    static float Base(const ARPGCharacterBase* Character, const FGameplayAttribute& Attribute)
    {
        return AbilitySystemOf(Character)->GetNumericAttributeBase(Attribute);
    }
    static float Current(const ARPGCharacterBase* Character, const FGameplayAttribute& Attribute)
    {
        return AbilitySystemOf(Character)->GetNumericAttribute(Attribute);
    }
    /** MaxHealth first: setting a maximum rescales the value under it. */
    static void SetHealth(const ARPGCharacterBase* Character, float Health, float MaxHealth)
    {
        SetBase(Character, URPGAttributeSet::GetMaxHealthAttribute(), MaxHealth);
        SetBase(Character, URPGAttributeSet::GetHealthAttribute(), Health);
    }
    static void SetMana(const ARPGCharacterBase* Character, float Mana, float MaxMana)
    {
        SetBase(Character, URPGAttributeSet::GetMaxManaAttribute(), MaxMana);
        SetBase(Character, URPGAttributeSet::GetManaAttribute(), Mana);
    }

    /** A spec of EffectClass made by Source's component; its own context unless one is given. */
    static FGameplayEffectSpecHandle MakeSpec(UAbilitySystemComponent* Source, UClass* EffectClass,
                                              FGameplayEffectContextHandle Context = {})
    {
        return Source->MakeOutgoingSpec(EffectClass, 1.0f, Context.IsValid() ? Context : Source->MakeEffectContext());
    }
    static FActiveGameplayEffectHandle Apply(UAbilitySystemComponent* Source, const FGameplayEffectSpecHandle& Spec,
                                             const ARPGCharacterBase* Victim)
    {
        return Source->ApplyGameplayEffectSpecToTarget(*Spec.Data.Get(), AbilitySystemOf(Victim));
    }
    /** The attacker's spec of EffectClass applied to Victim. */
    FActiveGameplayEffectHandle Strike(UClass* EffectClass, const ARPGCharacterBase* Victim,
                                       FGameplayEffectContextHandle Context = {}) const
    {
        UAbilitySystemComponent* Source = AbilitySystemOf(Attacker);
        return Apply(Source, MakeSpec(Source, EffectClass, Context), Victim);
    }

    FTestWorld World;
    ATestCombatant* Attacker = nullptr;
    ATestCombatant* Target = nullptr;
};

class CombatTest : public CombatFixture, public ::testing::Test
{
};
