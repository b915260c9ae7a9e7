/*
 * Registers the activation info struct for reflection, with ActivationMode readable from
 * Blueprints and bCanBeEndedByOtherInstance bound without access flags.
 */
#include "GameplayAbilities/GameplayAbilityActivationInfo.h"

void FGameplayAbilityActivationInfo::BindReflection(TStructBinder<FGameplayAbilityActivationInfo>& B)
{
    VM_STRUCT_PROPERTY(B, ActivationMode, EPropertyFlags::BlueprintReadOnlyAccess);
    VM_STRUCT_PROPERTY(B, bCanBeEndedByOtherInstance, EPropertyFlags::None);
}

IMPLEMENT_STRUCT(FGameplayAbilityActivationInfo, "/Script/GameplayAbilities")
