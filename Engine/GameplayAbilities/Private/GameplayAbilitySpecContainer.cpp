/*
 * Registers the spec container with reflection and exposes its Items list to it.
 */
#include "GameplayAbilities/GameplayAbilitySpecContainer.h"

void FGameplayAbilitySpecContainer::BindReflection(TStructBinder<FGameplayAbilitySpecContainer>& B)
{
    VM_STRUCT_PROPERTY(B, Items, EPropertyFlags::None);
}

IMPLEMENT_STRUCT(FGameplayAbilitySpecContainer, "/Script/GameplayAbilities")
