/*
 * Registers the spawn settings of an arena entry for reflection, the designer's inputs as
 * editable.
 */
#include "Arena/SpawnInfo.h"

#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/Actor.h"
#include "Vellmoor.h"

IMPLEMENT_STRUCT(FSpawnInfo, VELLMOOR_PACKAGE)

void FSpawnInfo::BindReflection(TStructBinder<FSpawnInfo>& Binder)
{
    constexpr EPropertyFlags Editable = EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite;
    VM_STRUCT_PROPERTY(Binder, SpawnLocationObjectRef, Editable);
    VM_STRUCT_PROPERTY(Binder, TimeBetweenSpawns, Editable);
    VM_STRUCT_PROPERTY(Binder, NumberOfEnemies, Editable);
    VM_STRUCT_PROPERTY(Binder, SpawnRadius, Editable);
    VM_STRUCT_PROPERTY(Binder, SpawnDelay, Editable);
    // Read-only to content because it is derived: 5 enemies, 2 seconds apart, with an initial
    // delay of 3 give 13.
    VM_STRUCT_PROPERTY(Binder, InRate, EPropertyFlags::BlueprintReadOnlyAccess);
}
