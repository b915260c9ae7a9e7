/*
 * Exposes an evaluated modifier to reflection: attribute, operation, resulting magnitude and
 * handle, with no editing or Blueprint access flags.
 */
#include "GameplayAbilities/GameplayModifierEvaluatedData.h"

void FGameplayModifierEvaluatedData::BindReflection(TStructBinder<FGameplayModifierEvaluatedData>& B)
{
    VM_STRUCT_PROPERTY(B, Attribute, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, ModifierOp, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, Magnitude, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, Handle, EPropertyFlags::None);
}

IMPLEMENT_STRUCT(FGameplayModifierEvaluatedData, "/Script/GameplayAbilities")
