#pragma once

#include "Core/Array.h"
#include "CoreUObject/WeakObjectPtr.h"
#include "GameplayAbilities/ActiveGameplayEffectHandle.h"
#include "GameplayAbilities/PredictionKey.h"

class AActor;
struct FGameplayEffectContextHandle;
struct FGameplayEffectSpec;
struct FHitResult;

/**
 * One entry of an ability's targets: a hit, a list of actors... Entries are shared through
 * FGameplayAbilityTargetDataHandle; subclasses say which actors they name and whether they carry a hit.
 */
struct FGameplayAbilityTargetData
{
    virtual ~FGameplayAbilityTargetData() = default;

    /**
     * Applies Spec to the ability system component of each actor this entry names (the one the actor reports
     * through IAbilitySystemInterface, else its first component), in order; actors without one, and destroyed
     * ones, are skipped. Each target gets its own copy of the spec with a duplicated context, to which this entry's
     * hit is added. The spec is applied by its context's instigator component; a spec without one applies nothing.
     * Returns one handle per target that was applied to (not valid for an instant effect).
     */
    TArray<FActiveGameplayEffectHandle> ApplyGameplayEffectSpec(FGameplayEffectSpec& Spec,
                                                                FPredictionKey PredictionKey = FPredictionKey());

    /** Adds this entry's hit to Context unless the context has one already. */
    virtual void AddTargetDataToContext(FGameplayEffectContextHandle& Context) const;

    /** The actors this entry targets; entries of destroyed actors read null. */
    virtual TArray<TWeakObjectPtr<AActor>> GetActors() const { return {}; }
    virtual bool HasHitResult() const { return false; }
    /** The hit, or null when the entry carries none. */
    virtual const FHitResult* GetHitResult() const { return nullptr; }
};
