#pragma once

#include "Abilities/RPGGameplayAbility.h"
#include "Engine/Timers/TimerHandle.h"
#include "GameplayAbilities/GameplayEventData.h"

class ARPGCharacterBase;
class UAnimMontage;
class URPGAbilityTask_PlayMontageAndWaitForEvent;

/**
 * Content's melee attack ("Ability.Melee"): plays AM_Attack through the montage-and-event task and, on its weapon
 * hit event, applies the damage container to the event's target. The montage's weapon-hit notify stands in for the
 * weapon's overlap: WeaponHitTime seconds into the montage it sends "Event.Montage.Shared.WeaponHit" to the
 * attacker with the nearest living opponent within Reach as target. The ability ends when the montage ends.
 */
class UGA_MeleeAttack : public URPGGameplayAbility
{
    DECLARE_CLASS(UGA_MeleeAttack, URPGGameplayAbility)

public:
    explicit UGA_MeleeAttack(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The montage played, by content path. */
    FString MontagePath = "/Game/Animations/AM_Attack";
    /** Seconds into the montage at which the weapon hits. */
    float WeaponHitTime = 0.3f;
    /** How far the weapon reaches, in cm from the attacker. */
    float Reach = 200.0f;

    void HandleActivate();
    void HandleWeaponHit(FGameplayTag EventTag, FGameplayEventData EventData);
    void HandleMontageEnded(FGameplayTag EventTag, FGameplayEventData EventData);
    /** The weapon-hit notify. */
    void SendWeaponHit();

    static void BindReflection(TClassBinder<UGA_MeleeAttack>& Binder);

private:
    ARPGCharacterBase* FindOpponentInReach() const;

    FTimerHandle WeaponHitTimer;
};
