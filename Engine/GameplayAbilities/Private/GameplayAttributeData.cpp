/*
 * Exposes an attribute's base and current values to reflection, both readable but not writable
 * from Blueprint.
 */
#include "GameplayAbilities/GameplayAttributeData.h"

void FGameplayAttributeData::BindReflection(TStructBinder<FGameplayAttributeData>& B)
{
    VM_STRUCT_PROPERTY(B, BaseValue, EPropertyFlags::BlueprintReadOnlyAccess);
    VM_STRUCT_PROPERTY(B, CurrentValue, EPropertyFlags::BlueprintReadOnlyAccess);
}

IMPLEMENT_STRUCT(FGameplayAttributeData, "/Script/GameplayAbilities")
