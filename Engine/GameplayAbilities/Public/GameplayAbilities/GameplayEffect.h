#pragma once

#include "CoreUObject/Registration.h"
#include "GameplayAbilities/GameplayEffectExecutionDefinition.h"
#include "GameplayAbilities/GameplayModifierInfo.h"
#include "GameplayAbilities/ScalableFloat.h"
#include "GameplayTags/GameplayTagContainer.h"

/** How long an effect lasts once applied. */
enum class EGameplayEffectDurationType : uint8
{
    /** Executes at once on base values and leaves no active effect. */
    Instant,
    /** Active until removed; its modifiers change current values. */
    Infinite,
    /** Active for DurationMagnitude seconds; its modifiers change current values. */
    HasDuration,
};
DECLARE_ENUM(EGameplayEffectDurationType)

/**
 * The definition of a gameplay effect. Content defines effects as subclasses that set these fields in their
 * constructor; specs refer to the class default object, which must not change after start-up.
 */
class UGameplayEffect : public UObject
{
    DECLARE_CLASS(UGameplayEffect, UObject)

public:
    explicit UGameplayEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The level a spec gets when none is given. */
    static constexpr float INVALID_LEVEL = -1.0f;
    /** The duration an infinite effect reports, in seconds. */
    static constexpr float INFINITE_DURATION = -1.0f;
    /** The duration an instant effect reports, in seconds. */
    static constexpr float INSTANT_DURATION = 0.0f;

    EGameplayEffectDurationType DurationPolicy = EGameplayEffectDurationType::Instant;
    /** Seconds at the spec's level; read only for HasDuration. */
    FScalableFloat DurationMagnitude;
    /** Changes to attributes: base values for an instant effect, current values while a lasting one is active. */
    TArray<FGameplayModifierInfo> Modifiers;
    /** Calculations run when an instant effect executes (a lasting effect runs none). */
    TArray<FGameplayEffectExecutionDefinition> Executions;
    /** The effect's own tags (asset tags): they describe it and travel with its specs as source spec tags. */
    FGameplayTagContainer InheritableGameplayEffectTags;
    /** Tags the target owns while the effect is active (cooldown tags, for instance). */
    FGameplayTagContainer InheritableOwnedTagsContainer;

    const FGameplayTagContainer& GetAssetTags() const { return InheritableGameplayEffectTags; }
    const FGameplayTagContainer& GetGrantedTags() const { return InheritableOwnedTagsContainer; }

    /** Every capture the effect's executions need, each once, in execution order. */
    void GetAttributeCaptureDefinitions(TArray<FGameplayEffectAttributeCaptureDefinition>& OutCaptureDefs) const;

    static void BindReflection(TClassBinder<UGameplayEffect>& B);
};
