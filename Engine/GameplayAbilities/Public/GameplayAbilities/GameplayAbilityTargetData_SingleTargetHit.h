#pragma once

#include "Engine/Collision/HitResult.h"
#include "GameplayAbilities/GameplayAbilityTargetData.h"

/** A target given by a hit: its actor is the hit's actor, and the hit goes into the contexts of applied effects. */
struct FGameplayAbilityTargetData_SingleTargetHit : public FGameplayAbilityTargetData
{
    FGameplayAbilityTargetData_SingleTargetHit() = default;
    explicit FGameplayAbilityTargetData_SingleTargetHit(const FHitResult& InHitResult)
        : HitResult(InHitResult)
    {
    }

    FHitResult HitResult;

    /** The hit's actor, or nothing when the hit names none. */
    TArray<TWeakObjectPtr<AActor>> GetActors() const override;
    bool HasHitResult() const override { return true; }
    const FHitResult* GetHitResult() const override { return &HitResult; }
};
