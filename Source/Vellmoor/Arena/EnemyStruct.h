#pragma once

#include "Arena/ArrayHandleStruct.h"
#include "Arena/SpawnInfo.h"
#include "CoreUObject/SubclassOf.h"
#include "Engine/GameFramework/Character.h"

/** One entry of an arena: which character class to spawn, how, and the entry's timers. */
struct FEnemyStruct
{
    DECLARE_STRUCT(FEnemyStruct)

    TSubclassOf<ACharacter> Enemy;
    FSpawnInfo SpawnInfo;
    /** Filled by the arena's begin-play; hidden from content. */
    FArrayHandleStruct ArrayHandleStruct;

    static void BindReflection(TStructBinder<FEnemyStruct>& Binder);
};
