#pragma once

#include "Abilities/RPGAttributeSet.h"
#include "Characters/RPGCharacterBase.h"
#include "GameplayAbilities/AbilitySystemComponent.h"

/** A content enemy (bIsPlayer stays false). */
class ARespawnTestGrunt : public ARPGCharacterBase
{
    DECLARE_CLASS(ARespawnTestGrunt, ARPGCharacterBase)

public:
    explicit ARespawnTestGrunt(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** A second content enemy class, so records can be told apart by class. */
class ARespawnTestBrute : public ARespawnTestGrunt
{
    DECLARE_CLASS(ARespawnTestBrute, ARespawnTestGrunt)

public:
    explicit ARespawnTestBrute(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** A content player character: its defaults set bIsPlayer. */
class ARespawnTestHero : public ARPGCharacterBase
{
    DECLARE_CLASS(ARespawnTestHero, ARPGCharacterBase)

public:
    explicit ARespawnTestHero(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Sets MaxHealth to 100 and Health to Health through the character's ability system component. */
inline void SetRespawnTestHealth(const ARPGCharacterBase* Character, float Health)
{
    UAbilitySystemComponent* Component = Character->GetAbilitySystemComponent();
    Component->SetNumericAttributeBase(URPGAttributeSet::GetMaxHealthAttribute(), 100.0f);
    Component->SetNumericAttributeBase(URPGAttributeSet::GetHealthAttribute(), Health);
}
