#pragma once

#include "GameplayAbilities/GameplayEffectAttributeCaptureDefinition.h"

/**
 * One capture an effect spec carries. A snapshot capture of the source holds the value read when the spec was
 * made; every other capture is read from its component when the effect executes.
 */
struct FGameplayEffectAttributeCaptureSpec
{
    FGameplayEffectAttributeCaptureSpec() = default;
    explicit FGameplayEffectAttributeCaptureSpec(const FGameplayEffectAttributeCaptureDefinition& InDefinition)
        : BackingDefinition(InDefinition)
    {
    }

    /** True when the value is the one taken when the spec was made. */
    bool HasSnapshot() const { return bHasSnapshot; }
    float GetSnapshotValue() const { return SnapshotValue; }
    void SetSnapshot(float Value)
    {
        SnapshotValue = Value;
        bHasSnapshot = true;
    }

    FGameplayEffectAttributeCaptureDefinition BackingDefinition;

private:
    bool bHasSnapshot = false;
    float SnapshotValue = 0.0f;
};
