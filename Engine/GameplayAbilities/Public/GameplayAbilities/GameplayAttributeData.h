#pragma once

#include "CoreUObject/Registration.h"

/**
 * The value of one attribute of an attribute set: the base value, changed permanently by instant effects and
 * direct modifications, and the current value, the base value with the active effects' modifiers applied.
 * Both are 32-bit floats. Change them through the ability system component, never directly, so that the
 * current value stays the aggregate of the base value.
 */
struct FGameplayAttributeData
{
    DECLARE_STRUCT(FGameplayAttributeData)

public:
    FGameplayAttributeData() = default;
    /** Sets both the base and the current value. */
    FGameplayAttributeData(float DefaultValue)
        : BaseValue(DefaultValue)
        , CurrentValue(DefaultValue)
    {
    }

    float GetCurrentValue() const { return CurrentValue; }
    void SetCurrentValue(float NewValue) { CurrentValue = NewValue; }
    float GetBaseValue() const { return BaseValue; }
    void SetBaseValue(float NewValue) { BaseValue = NewValue; }

    static void BindReflection(TStructBinder<FGameplayAttributeData>& B);

protected:
    float BaseValue = 0.0f;
    float CurrentValue = 0.0f;
};
