/*
 * Binds an effect definition to a level and a context for one application. Construction lists the
 * attributes to capture, then records the source's tags and snapshot values, so later changes on
 * the source do not alter them. Magnitudes and duration are not stored: they are computed from the
 * definition at the spec's level when asked for.
 */
#include "GameplayAbilities/GameplayEffectSpec.h"

#include "GameplayAbilities/AbilitySystemComponent.h"

FGameplayEffectSpec::FGameplayEffectSpec(const UGameplayEffect* InDef,
                                         const FGameplayEffectContextHandle& InEffectContext, float InLevel)
    : Def(InDef)
    , Level(InLevel)
    , EffectContext(InEffectContext)
{
    // Without a definition the spec keeps its level and context but has no asset tags and no
    // captures.
    if (!Def)
    {
        return;
    }
    CapturedSourceTags.GetSpecTags().AppendTags(Def->GetAssetTags());
    // Must come before CaptureDataFromSource, which fills in the entries created here.
    SetupAttributeCaptureDefinitions();
    CaptureDataFromSource();
}

void FGameplayEffectSpec::SetupAttributeCaptureDefinitions()
{
    // A spec is made for every hit: the definitions are gathered in a buffer the thread keeps, so that only the
    // spec's own list allocates.
    thread_local TArray<FGameplayEffectAttributeCaptureDefinition> Definitions;
    // The buffer still holds the previous spec's definitions on this thread, and AddUnique would
    // mix them with this one's.
    Definitions.Reset();
    Def->GetAttributeCaptureDefinitions(Definitions);
    CapturedRelevantAttributes.Reserve(Definitions.Num());
    for (const FGameplayEffectAttributeCaptureDefinition& Definition : Definitions)
    {
        CapturedRelevantAttributes.Emplace(Definition);
    }
}

void FGameplayEffectSpec::CaptureDataFromSource()
{
    const UAbilitySystemComponent* Source = EffectContext.GetInstigatorAbilitySystemComponent();
    // With no source component the capture entries remain, but none gets a snapshot.
    if (!Source)
    {
        return;
    }
    Source->GetOwnedGameplayTags(CapturedSourceTags.GetActorTags());
    for (FGameplayEffectAttributeCaptureSpec& Capture : CapturedRelevantAttributes)
    {
        const FGameplayEffectAttributeCaptureDefinition& Definition = Capture.BackingDefinition;
        float Value = 0.0f;
        // Target captures and non-snapshot ones are left unset on purpose, as they are read live
        // at execution. If the source lacks the attribute, the entry also stays without a snapshot
        // and reading it later fails.
        if (Definition.bSnapshot && Definition.AttributeSource == EGameplayEffectAttributeCaptureSource::Source &&
            Source->TryGetNumericAttribute(Definition.AttributeToCapture, Value))
        {
            Capture.SetSnapshot(Value);
        }
    }
}

float FGameplayEffectSpec::GetDuration() const
{
    if (!Def)
    {
        return UGameplayEffect::INSTANT_DURATION;
    }
    switch (Def->DurationPolicy)
    {
    case EGameplayEffectDurationType::Infinite:
        return UGameplayEffect::INFINITE_DURATION;
    case EGameplayEffectDurationType::HasDuration:
        // The duration scales with level like any magnitude, so two specs of one effect can last
        // different times.
        return Def->DurationMagnitude.GetValueAtLevel(Level);
    default:
        return UGameplayEffect::INSTANT_DURATION;
    }
}

// Needs a definition and an index within its Modifiers; neither is tested here.
float FGameplayEffectSpec::GetModifierMagnitude(int32 ModifierIndex) const
{
    return Def->Modifiers[ModifierIndex].ModifierMagnitude.GetValueAtLevel(Level);
}

// Matches on the whole definition, not just the attribute, and gives null when nothing was
// captured under it.
const FGameplayEffectAttributeCaptureSpec*
FGameplayEffectSpec::FindCaptureSpecByDefinition(const FGameplayEffectAttributeCaptureDefinition& Definition) const
{
    return CapturedRelevantAttributes.FindByPredicate([&Definition](const FGameplayEffectAttributeCaptureSpec& Capture)
                                                      { return Capture.BackingDefinition == Definition; });
}
