/*
 * Applies one effect spec to the actors that GetActors yields, working through the ability system
 * component of the spec's instigator. The caller's spec is copied per target and given a
 * duplicated context, and this target data's hit result is added to that context before the copy
 * is applied.
 */
#include "GameplayAbilities/GameplayAbilityTargetData.h"

#include "Engine/Collision/HitResult.h"
#include "Engine/GameFramework/Actor.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/AbilitySystemGlobals.h"
#include "GameplayAbilities/GameplayEffectSpec.h"

TArray<FActiveGameplayEffectHandle> FGameplayAbilityTargetData::ApplyGameplayEffectSpec(FGameplayEffectSpec& Spec,
                                                                                        FPredictionKey PredictionKey)
{
    TArray<FActiveGameplayEffectHandle> AppliedHandles;
    UAbilitySystemComponent* SourceComponent = Spec.GetContext().GetInstigatorAbilitySystemComponent();
    // The application goes through the instigator's component, so without one the result is empty.
    if (!SourceComponent)
    {
        return AppliedHandles;
    }
    for (const TWeakObjectPtr<AActor>& TargetActor : GetActors())
    {
        UAbilitySystemComponent* TargetComponent =
            UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(TargetActor.Get(), true);
        // A skipped target adds no handle, so the result can be shorter than the actor list and
        // its indices need not match it.
        if (!TargetComponent)
        {
            continue;
        }
        // Each target gets its own context, so what is added for one target does not show on another.
        FGameplayEffectSpec SpecToApply(Spec);
        FGameplayEffectContextHandle EffectContext = SpecToApply.GetContext().Duplicate();
        SpecToApply.SetContext(EffectContext);
        AddTargetDataToContext(EffectContext);
        AppliedHandles.Add(
            SourceComponent->ApplyGameplayEffectSpecToTarget(SpecToApply, TargetComponent, PredictionKey));
    }
    return AppliedHandles;
}

void FGameplayAbilityTargetData::AddTargetDataToContext(FGameplayEffectContextHandle& Context) const
{
    // A hit result already in the context is kept in preference to this target data's own.
    if (HasHitResult() && !Context.GetHitResult())
    {
        Context.AddHitResult(*GetHitResult());
    }
}
