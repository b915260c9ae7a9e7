#pragma once

#include "GameplayAbilities/GameplayEffectAttributeCaptureDefinition.h"
#include "GameplayAbilities/GameplayModOp.h"
#include "GameplayAbilities/ScalableFloat.h"

/**
 * A modifier that an effect's execution definition scopes to one captured attribute: it changes the value the
 * execution calculation reads for that capture, not the attribute itself.
 */
struct FGameplayEffectExecutionScopedModifierInfo
{
    DECLARE_STRUCT(FGameplayEffectExecutionScopedModifierInfo)

public:
    FGameplayEffectExecutionScopedModifierInfo() = default;
    FGameplayEffectExecutionScopedModifierInfo(const FGameplayEffectAttributeCaptureDefinition& InCapture,
                                               EGameplayModOp::Type InOp, const FScalableFloat& InMagnitude)
        : CapturedAttribute(InCapture)
        , ModifierOp(InOp)
        , ModifierMagnitude(InMagnitude)
    {
    }

    FGameplayEffectAttributeCaptureDefinition CapturedAttribute;
    EGameplayModOp::Type ModifierOp = EGameplayModOp::Additive;
    FScalableFloat ModifierMagnitude;

    static void BindReflection(TStructBinder<FGameplayEffectExecutionScopedModifierInfo>& B);
};
