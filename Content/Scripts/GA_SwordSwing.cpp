/*
 * Turns the inherited melee attack into the sword's by setting two values in the constructor: the
 * ability tag and a reach of 250 instead of 200.
 */
#include "GA_SwordSwing.h"

#include "CoreUObject/Registration.h"
#include "GameplayTags/GameplayTagsManager.h"

IMPLEMENT_CONTENT_CLASS(UGA_SwordSwing, "/Game/Scripts")

UGA_SwordSwing::UGA_SwordSwing(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    AbilityTags = FGameplayTagContainer(UGameplayTagsManager::Get().RequestGameplayTag(FName("Ability.Weapon"), false));
    Reach = 250.0f;
}
