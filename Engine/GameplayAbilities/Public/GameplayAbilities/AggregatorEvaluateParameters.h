#pragma once

struct FGameplayTagContainer;

/** Tags an execution passes when it asks for a captured magnitude; the pointed containers outlive the call. */
struct FAggregatorEvaluateParameters
{
    const FGameplayTagContainer* SourceTags = nullptr;
    const FGameplayTagContainer* TargetTags = nullptr;
};
