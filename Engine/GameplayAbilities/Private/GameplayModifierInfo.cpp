/*
 * Exposes an effect's modifier to reflection: the attribute, operation and level-scaled magnitude,
 * editable on class defaults only.
 */
#include "GameplayAbilities/GameplayModifierInfo.h"

void FGameplayModifierInfo::BindReflection(TStructBinder<FGameplayModifierInfo>& B)
{
    VM_STRUCT_PROPERTY(B, Attribute, EPropertyFlags::EditDefaultsOnly);
    VM_STRUCT_PROPERTY(B, ModifierOp, EPropertyFlags::EditDefaultsOnly);
    VM_STRUCT_PROPERTY(B, ModifierMagnitude, EPropertyFlags::EditDefaultsOnly);
}

IMPLEMENT_STRUCT(FGameplayModifierInfo, "/Script/GameplayAbilities")
