#pragma once

#include "Characters/RPGCharacterBase.h"

/**
 * Content's enemy: goblin stats as its passive effect, an AI controller of its own once it plays, its damage and
 * health reported on screen. At Health 0 it dies: it stays where it fell (dead as the respawn actor sees it) and
 * the player who struck last picks up a soul.
 */
class ABP_Goblin : public ARPGCharacterBase
{
    DECLARE_CLASS(ABP_Goblin, ARPGCharacterBase)

public:
    explicit ABP_Goblin(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    void BeginPlay() override;

    void HandleDamaged(float DamageAmount, const FHitResult& HitInfo, const FGameplayTagContainer& DamageTags,
                       ARPGCharacterBase* InstigatorCharacter, AActor* DamageCauser);
    void HandleHealthChanged(float DeltaValue, const FGameplayTagContainer& EventTags);

    static void BindReflection(TClassBinder<ABP_Goblin>& Binder);

private:
    void Die();

    ARPGCharacterBase* LastAttacker = nullptr;
    bool bDead = false;
};
