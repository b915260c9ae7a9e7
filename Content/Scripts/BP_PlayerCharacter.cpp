/*
 * Equips the player's character in its constructor and answers three inputs. The base class
 * receives the input and calls the handlers through the overrides bound in BindReflection. Both
 * attacks only ask the ability system to activate something and report a refusal, while
 * interacting works directly on the controller's inventory.
 */
#include "BP_PlayerCharacter.h"

#include "Characters/RPGInputConfig.h"
#include "ContentMessages.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Animation/AnimInstance.h"
#include "Engine/Components/SkeletalMeshComponent.h"
#include "EnhancedInput/InputActionValue.h"
#include "GA_MeleeAttack.h"
#include "GameplayTags/GameplayTagsManager.h"
#include "GE_PlayerStats.h"
#include "Items/RPGItem.h"
#include "RPGAssetManager.h"
#include "RPGPlayerControllerBase.h"

IMPLEMENT_CONTENT_CLASS(ABP_PlayerCharacter, "/Game/Scripts")

ABP_PlayerCharacter::ABP_PlayerCharacter(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    bIsPlayer = true;
    GetMesh()->AnimClass = UAnimInstance::StaticClass();
    GameplayAbilities.Add(UGA_MeleeAttack::StaticClass());
    PassiveGameplayEffects.Add(UGE_PlayerStats::StaticClass());
    // The class's template object is built while classes are still being set up, so only real
    // instances load the asset.
    if (!IsTemplate())
    {
        InputConfig = LoadObject<URPGInputConfig>("/Game/Input/IC_Player");
    }
}

void ABP_PlayerCharacter::BindReflection(TClassBinder<ABP_PlayerCharacter>& Binder)
{
    Binder.Override(&ThisClass::Input_Attack, &ThisClass::HandleAttack);
    Binder.Override(&ThisClass::Input_HeavyAttack, &ThisClass::HandleHeavyAttack);
    Binder.Override(&ThisClass::Input_Interact, &ThisClass::HandleInteract);
}

void ABP_PlayerCharacter::HandleAttack(const FInputActionValue&)
{
    ShowContentMessage(FString::Printf("Input_Attack: %s attacks", *GetName()));
    // Passing false means an unregistered tag comes back empty instead of raising an error.
    const FGameplayTag Melee = UGameplayTagsManager::Get().RequestGameplayTag(FName("Ability.Melee"), false);
    if (!ActivateAbilitiesWithTags(FGameplayTagContainer(Melee), true))
    {
        ShowContentMessage(FString::Printf("%s cannot attack now", *GetName()));
    }
}

void ABP_PlayerCharacter::HandleHeavyAttack(const FInputActionValue&)
{
    ShowContentMessage(FString::Printf("Input_HeavyAttack: %s swings the slotted weapon", *GetName()));
    // Slot numbers start at 0, so this is the first weapon slot. What gets activated depends on
    // the item lying in it, not on a tag.
    if (!ActivateAbilitiesWithItemSlot(FRPGItemSlot(URPGAssetManager::WeaponAssetType, 0), true))
    {
        ShowContentMessage(FString::Printf("%s has no weapon ability to use", *GetName()));
    }
}

void ABP_PlayerCharacter::HandleInteract(const FInputActionValue&)
{
    ARPGPlayerControllerBase* Inventory = GetController<ARPGPlayerControllerBase>();
    URPGItem* Potion = Inventory ? URPGAssetManager::GetInstanceChecked().LoadItemSync(
                                       FPrimaryAssetId(URPGAssetManager::PotionAssetType, FName("Potion_Health")))
                                 : nullptr;
    // Without a player controller there is no inventory and Potion stays null, so this one test
    // covers a missing controller, a failed load and an empty stock. Past it, both pointers can be
    // used.
    if (!Potion || Inventory->GetInventoryItemCount(Potion) <= 0)
    {
        ShowContentMessage(FString::Printf("Input_Interact: %s has no health potion", *GetName()));
        return;
    }
    Inventory->RemoveInventoryItem(Potion, 1);
    // The count is read again after the removal: with three potions the message says 2 left.
    ShowContentMessage(FString::Printf("Input_Interact: %s drinks a %s (%d left)", *GetName(),
                                       *Potion->ItemName.ToString(), Inventory->GetInventoryItemCount(Potion)));
}
