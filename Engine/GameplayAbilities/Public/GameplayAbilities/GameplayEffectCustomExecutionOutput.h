#pragma once

#include "GameplayAbilities/GameplayModifierEvaluatedData.h"

/** What an execution calculation produced: modifiers to execute on the target's base values, in order. */
struct FGameplayEffectCustomExecutionOutput
{
    DECLARE_STRUCT(FGameplayEffectCustomExecutionOutput)

public:
    void AddOutputModifier(const FGameplayModifierEvaluatedData& InOutputMod) { OutputModifiers.Add(InOutputMod); }
    const TArray<FGameplayModifierEvaluatedData>& GetOutputModifiers() const { return OutputModifiers; }
    /** Moves the modifiers out, leaving none. */
    void GetOutputModifiers(TArray<FGameplayModifierEvaluatedData>& OutOutputModifiers)
    {
        OutOutputModifiers.Append(OutputModifiers);
        OutputModifiers.Empty();
    }

private:
    TArray<FGameplayModifierEvaluatedData> OutputModifiers;
};
