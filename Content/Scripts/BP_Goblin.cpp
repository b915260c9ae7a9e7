/*
 * Turns the base character's damage and health callbacks into messages and a single death.
 * HandleDamaged remembers who struck, HandleHealthChanged notices that health has run out, and Die
 * rewards the remembered attacker. A killing blow is therefore credited correctly only if its
 * damage is reported before its health change.
 */
#include "BP_Goblin.h"

#include "ContentMessages.h"
#include "CoreUObject/Registration.h"
#include "GE_GoblinStats.h"
#include "RPGAssetManager.h"
#include "RPGPlayerControllerBase.h"

IMPLEMENT_CONTENT_CLASS(ABP_Goblin, "/Game/Scripts")

ABP_Goblin::ABP_Goblin(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PassiveGameplayEffects.Add(UGE_GoblinStats::StaticClass());
}

void ABP_Goblin::BindReflection(TClassBinder<ABP_Goblin>& Binder)
{
    VM_PROPERTY(Binder, LastAttacker, EPropertyFlags::Transient);
    Binder.Override(&ThisClass::OnDamaged, &ThisClass::HandleDamaged);
    Binder.Override(&ThisClass::OnHealthChanged, &ThisClass::HandleHealthChanged);
}

void ABP_Goblin::BeginPlay()
{
    Super::BeginPlay();
    SpawnDefaultController();
}

void ABP_Goblin::HandleDamaged(float DamageAmount, const FHitResult&, const FGameplayTagContainer&,
                               ARPGCharacterBase* InstigatorCharacter, AActor*)
{
    // Overwritten by every hit, also with null when nobody caused the damage, so an earlier
    // attacker gets no reward then.
    LastAttacker = InstigatorCharacter;
    ShowContentMessage(FString::Printf("OnDamaged: %s takes %.2f damage from %s", *GetName(), DamageAmount,
                                       InstigatorCharacter ? *InstigatorCharacter->GetName() : "nobody"),
                       FColor::Red);
}

void ABP_Goblin::HandleHealthChanged(float DeltaValue, const FGameplayTagContainer&)
{
    ShowContentMessage(FString::Printf("OnHealthChanged: %s health %.2f/%.2f (%+.2f)", *GetName(), GetHealth(),
                                       GetMaxHealth(), DeltaValue));
    // Health can change again after death; bDead keeps the death and its reward from happening
    // twice.
    if (!bDead && GetHealth() <= 0.0f)
    {
        Die();
    }
}

void ABP_Goblin::Die()
{
    bDead = true;
    ShowContentMessage(FString::Printf("%s dies", *GetName()), FColor::Red);
    // The attacker may be gone by now, or be controlled by something other than a player's
    // controller. Either way Player is null, the soul isn't even loaded and the goblin dies
    // without a reward.
    ARPGPlayerControllerBase* Player =
        IsValid(LastAttacker) ? LastAttacker->GetController<ARPGPlayerControllerBase>() : nullptr;
    URPGItem* Soul = Player ? URPGAssetManager::GetInstanceChecked().LoadItemSync(
                                  FPrimaryAssetId(URPGAssetManager::TokenAssetType, FName("Token_Soul")))
                            : nullptr;
    if (Soul)
    {
        Player->AddInventoryItem(Soul, 1, 1, false);
    }
}
