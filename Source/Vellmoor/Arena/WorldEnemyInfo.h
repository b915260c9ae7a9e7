#pragma once

#include "Core/Rotator.h"
#include "Core/Vector.h"
#include "CoreUObject/SubclassOf.h"
#include "Engine/GameFramework/Character.h"

template <typename T>
class TStructBinder;

/** One recorded enemy: what to spawn again, and where. */
struct FWorldEnemyInfo
{
    DECLARE_STRUCT(FWorldEnemyInfo)

    /** The recorded character's own (most derived) class. */
    TSubclassOf<ACharacter> EnemyClass;
    /** The character's world location when recorded. */
    FVector Location = FVector::ZeroVector;
    /** The character's world rotation when recorded. */
    FRotator Rotation = FRotator::ZeroRotator;

    static void BindReflection(TStructBinder<FWorldEnemyInfo>& Binder);
};
