/*
 * Gives a custom execution its inputs: the spec being applied, the target's component and the
 * modifiers scoped to this execution. A captured attribute is resolved in two stages:
 * ReadCapturedBaseValue finds the snapshot or live value, then the scoped modifiers for that same
 * capture are folded in by an aggregator. Nothing is written back to the attribute.
 */
#include "GameplayAbilities/GameplayEffectCustomExecutionParameters.h"

#include "AttributeAggregator.h"
#include "GameplayAbilities/AbilitySystemComponent.h"

// Keeps the addresses of the spec and the modifier list, not copies, so both must outlive this
// object.
FGameplayEffectCustomExecutionParameters::FGameplayEffectCustomExecutionParameters(
    const FGameplayEffectSpec& InOwningSpec, const TArray<FGameplayEffectExecutionScopedModifierInfo>& InScopedMods,
    UAbilitySystemComponent* InTargetAbilityComponent)
    : OwningSpec(&InOwningSpec)
    , ScopedModifiers(&InScopedMods)
    , TargetAbilitySystemComponent(InTargetAbilityComponent)
{
}

const FGameplayEffectSpec& FGameplayEffectCustomExecutionParameters::GetOwningSpec() const
{
    checkf(OwningSpec != nullptr, "%s", "execution parameters without a spec; only the ability system makes them");
    return *OwningSpec;
}

UAbilitySystemComponent* FGameplayEffectCustomExecutionParameters::GetTargetAbilitySystemComponent() const
{
    return TargetAbilitySystemComponent.Get();
}

UAbilitySystemComponent* FGameplayEffectCustomExecutionParameters::GetSourceAbilitySystemComponent() const
{
    // The source is whoever the spec's context names as instigator, so it is null when the context
    // is empty or has no such component.
    return OwningSpec ? OwningSpec->GetContext().GetInstigatorAbilitySystemComponent() : nullptr;
}

bool FGameplayEffectCustomExecutionParameters::AttemptCalculateCapturedAttributeMagnitude(
    const FGameplayEffectAttributeCaptureDefinition& InCaptureDef, const FAggregatorEvaluateParameters&,
    float& OutMagnitude) const
{
    float CapturedValue = 0.0f;
    // On failure OutMagnitude is left as the caller set it, so the return value has to be tested.
    if (!ReadCapturedBaseValue(InCaptureDef, CapturedValue))
    {
        return false;
    }
    FAttributeAggregator Aggregator;
    // Stands in for a null modifier list, so the loop simply runs zero times.
    const TArray<FGameplayEffectExecutionScopedModifierInfo> NoModifiers;
    for (const FGameplayEffectExecutionScopedModifierInfo& ScopedModifier :
         ScopedModifiers ? *ScopedModifiers : NoModifiers)
    {
        if (ScopedModifier.CapturedAttribute == InCaptureDef)
        {
            // OwningSpec cannot be null here: without a spec the base value read above has already
            // failed.
            Aggregator.AddMod(ScopedModifier.ModifierOp,
                              ScopedModifier.ModifierMagnitude.GetValueAtLevel(OwningSpec->GetLevel()));
        }
    }
    OutMagnitude = Aggregator.Evaluate(CapturedValue);
    return true;
}

bool FGameplayEffectCustomExecutionParameters::ReadCapturedBaseValue(
    const FGameplayEffectAttributeCaptureDefinition& InCaptureDef, float& OutValue) const
{
    const FGameplayEffectAttributeCaptureSpec* Capture =
        OwningSpec ? OwningSpec->FindCaptureSpecByDefinition(InCaptureDef) : nullptr;
    // An attribute the spec was not set up to capture fails here, even if the component has it.
    if (!Capture)
    {
        return false;
    }
    const bool bFromSource = InCaptureDef.AttributeSource == EGameplayEffectAttributeCaptureSource::Source;
    // Only source captures use the stored snapshot. A target capture is read live from the
    // target's component whatever bSnapshot says, because the spec takes snapshots from the source
    // alone.
    if (bFromSource && InCaptureDef.bSnapshot)
    {
        OutValue = Capture->GetSnapshotValue();
        // False when the source lacked the attribute, or had no component, at the time the spec
        // was made.
        return Capture->HasSnapshot();
    }
    const UAbilitySystemComponent* Component =
        bFromSource ? GetSourceAbilitySystemComponent() : GetTargetAbilitySystemComponent();
    return Component && Component->TryGetNumericAttribute(InCaptureDef.AttributeToCapture, OutValue);
}
