/*
 * Registers the fade entry's fields with reflection; none carries an edit flag, because the values
 * are run-time state filled while a component fades, and the component pointer alone is marked
 * Instanced.
 */
#include "FadeObjStruct.h"

#include "CoreUObject/Registration.h"
#include "Engine/Components/PrimitiveComponent.h"
#include "Engine/Materials/MaterialInstanceDynamic.h"
#include "Vellmoor.h"

IMPLEMENT_STRUCT(FFadeObjStruct, VELLMOOR_PACKAGE)

void FFadeObjStruct::BindReflection(TStructBinder<FFadeObjStruct>& B)
{
    VM_STRUCT_PROPERTY(B, primitiveComp, EPropertyFlags::Instanced);
    VM_STRUCT_PROPERTY(B, baseMatInterface, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, fadeMID, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, fadeCurrent, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, bToHide, EPropertyFlags::None);
}
