/*
 * Exposes a scoped modifier to reflection: the capture it adjusts, the operation and the
 * magnitude, all editable on class defaults only.
 */
#include "GameplayAbilities/GameplayEffectExecutionScopedModifierInfo.h"

void FGameplayEffectExecutionScopedModifierInfo::BindReflection(
    TStructBinder<FGameplayEffectExecutionScopedModifierInfo>& B)
{
    VM_STRUCT_PROPERTY(B, CapturedAttribute, EPropertyFlags::EditDefaultsOnly);
    VM_STRUCT_PROPERTY(B, ModifierOp, EPropertyFlags::EditDefaultsOnly);
    VM_STRUCT_PROPERTY(B, ModifierMagnitude, EPropertyFlags::EditDefaultsOnly);
}

IMPLEMENT_STRUCT(FGameplayEffectExecutionScopedModifierInfo, "/Script/GameplayAbilities")
