/*
 * Registers the entry's two fields with reflection as editable on defaults only, so placed
 * instances cannot override them.
 */
#include "Characters/TaggedInputAction.h"

#include "CoreUObject/Registration.h"
#include "EnhancedInput/InputAction.h"
#include "Vellmoor.h"

IMPLEMENT_STRUCT(FTaggedInputAction, VELLMOOR_PACKAGE)

void FTaggedInputAction::BindReflection(TStructBinder<FTaggedInputAction>& B)
{
    VM_STRUCT_PROPERTY(B, InputAction, EPropertyFlags::EditDefaultsOnly);
    VM_STRUCT_PROPERTY(B, InputTag, EPropertyFlags::EditDefaultsOnly);
}
