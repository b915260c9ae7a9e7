/*
 * Registers the timer struct for reflection, with THandle carrying no flags that would expose it.
 */
#include "Arena/ArrayHandleStruct.h"

#include "CoreUObject/Registration.h"
#include "Vellmoor.h"

IMPLEMENT_STRUCT(FArrayHandleStruct, VELLMOOR_PACKAGE)

void FArrayHandleStruct::BindReflection(TStructBinder<FArrayHandleStruct>& Binder)
{
    VM_STRUCT_PROPERTY(Binder, THandle, EPropertyFlags::None);
}
