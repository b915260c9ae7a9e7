#pragma once

#include "Core/Array.h"
#include "GameplayAbilities/GameplayAbilityTargetDataHandle.h"
#include "GameplayAbilities/GameplayEffectSpecHandle.h"

class AActor;
struct FHitResult;

/**
 * A container made ready to apply: the computed targets and one effect spec per effect class. Copies share the
 * target data entries and the effect specs.
 */
struct FRPGGameplayEffectContainerSpec
{
    DECLARE_STRUCT(FRPGGameplayEffectContainerSpec)

    /** The computed targets. */
    FGameplayAbilityTargetDataHandle TargetData;
    /** The effect specs to apply to every target, in order. */
    TArray<FGameplayEffectSpecHandle> TargetGameplayEffectSpecs;

    bool HasEffectSpecs() const { return TargetGameplayEffectSpecs.Num() > 0; }
    bool HasTargetData() const { return TargetData.Num() > 0; }

    /** Adds one single-hit entry per hit, then one actor-array entry holding all actors (none when empty). */
    void AppendTargets(const TArray<FHitResult>& HitResults, const TArray<AActor*>& TargetActors);

    static void BindReflection(TStructBinder<FRPGGameplayEffectContainerSpec>& Binder);
};
