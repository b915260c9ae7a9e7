#pragma once

#include "CoreUObject/Registration.h"
#include "GameplayAbilities/GameplayAbilityTypes.h"
#include "GameplayAbilities/PredictionKey.h"

/** How one activation of an ability came about. Without networking every activation is the authority's. */
struct FGameplayAbilityActivationInfo
{
    DECLARE_STRUCT(FGameplayAbilityActivationInfo)

public:
    FGameplayAbilityActivationInfo() = default;

    EGameplayAbilityActivationMode::Type ActivationMode = EGameplayAbilityActivationMode::Authority;
    /** Whether another activation of the same ability may end this one. */
    bool bCanBeEndedByOtherInstance = false;

    FPredictionKey GetActivationPredictionKey() const { return FPredictionKey(); }

    static void BindReflection(TStructBinder<FGameplayAbilityActivationInfo>& B);
};
