#pragma once

#include "GameplayAbilities/GameplayEffect.h"
#include "GameplayAbilities/GameplayEffectAttributeCaptureSpec.h"
#include "GameplayAbilities/GameplayEffectContextHandle.h"
#include "GameplayAbilities/TagContainerAggregator.h"

/**
 * An effect ready to apply: its definition, level and context, the tags captured from source and target, and
 * the attribute captures its executions need. Making a spec captures the source's owned tags and snapshots the
 * source attributes of snapshot captures, through the context's instigator component; applying a copy captures
 * the target's tags.
 */
struct FGameplayEffectSpec
{
    FGameplayEffectSpec() = default;
    /** InDef is the effect class's default object. */
    FGameplayEffectSpec(const UGameplayEffect* InDef, const FGameplayEffectContextHandle& InEffectContext,
                        float InLevel = UGameplayEffect::INVALID_LEVEL);

    const UGameplayEffect* Def = nullptr;
    FTagContainerAggregator CapturedSourceTags;
    FTagContainerAggregator CapturedTargetTags;

    float GetLevel() const { return Level; }
    void SetLevel(float InLevel) { Level = InLevel; }
    const FGameplayEffectContextHandle& GetContext() const { return EffectContext; }
    const FGameplayEffectContextHandle& GetEffectContext() const { return EffectContext; }
    /** Replaces the context (the captures made from the old one stay). */
    void SetContext(const FGameplayEffectContextHandle& NewEffectContext) { EffectContext = NewEffectContext; }

    /** Seconds: the duration magnitude at the level for HasDuration, INFINITE_DURATION (-1) for Infinite, 0 for
     * Instant. */
    float GetDuration() const;
    /** The magnitude of the definition's modifier at ModifierIndex, at the spec's level. */
    float GetModifierMagnitude(int32 ModifierIndex) const;

    const TArray<FGameplayEffectAttributeCaptureSpec>& GetCapturedAttributes() const
    {
        return CapturedRelevantAttributes;
    }
    /** The capture of Definition, or null when the effect does not capture it. */
    const FGameplayEffectAttributeCaptureSpec*
    FindCaptureSpecByDefinition(const FGameplayEffectAttributeCaptureDefinition& Definition) const;

private:
    void SetupAttributeCaptureDefinitions();
    void CaptureDataFromSource();

    float Level = UGameplayEffect::INVALID_LEVEL;
    FGameplayEffectContextHandle EffectContext;
    TArray<FGameplayEffectAttributeCaptureSpec> CapturedRelevantAttributes;
};
