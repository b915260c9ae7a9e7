/*
 * Registers the fields of an enemy record for reflection without access flags, so they are not
 * exposed to content.
 */
#include "Arena/WorldEnemyInfo.h"

#include "CoreUObject/Registration.h"
#include "Vellmoor.h"

IMPLEMENT_STRUCT(FWorldEnemyInfo, VELLMOOR_PACKAGE)

void FWorldEnemyInfo::BindReflection(TStructBinder<FWorldEnemyInfo>& Binder)
{
    VM_STRUCT_PROPERTY(Binder, EnemyClass, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(Binder, Location, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(Binder, Rotation, EPropertyFlags::None);
}
