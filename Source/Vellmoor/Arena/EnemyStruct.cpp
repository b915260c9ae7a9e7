/*
 * Registers an arena entry for reflection: content may edit the enemy class and the spawn
 * settings, while the timer slots carry no access flags.
 */
#include "Arena/EnemyStruct.h"

#include "CoreUObject/Registration.h"
#include "Vellmoor.h"

IMPLEMENT_STRUCT(FEnemyStruct, VELLMOOR_PACKAGE)

void FEnemyStruct::BindReflection(TStructBinder<FEnemyStruct>& Binder)
{
    constexpr EPropertyFlags Editable = EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite;
    VM_STRUCT_PROPERTY(Binder, Enemy, Editable);
    VM_STRUCT_PROPERTY(Binder, SpawnInfo, Editable);
    VM_STRUCT_PROPERTY(Binder, ArrayHandleStruct, EPropertyFlags::None);
}
