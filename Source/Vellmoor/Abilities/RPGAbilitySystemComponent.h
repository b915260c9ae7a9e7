#pragma once

#include "GameplayAbilities/AbilitySystemComponent.h"

/** The ability system component of every character; the engine's behaviour, plus the game's lookups. */
class URPGAbilitySystemComponent : public UAbilitySystemComponent
{
    DECLARE_CLASS(URPGAbilitySystemComponent, UAbilitySystemComponent)

public:
    explicit URPGAbilitySystemComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
