#pragma once

#include "Core/Array.h"
#include "CoreUObject/ClassMacros.h"
#include "Engine/Timers/TimerHandle.h"
#include "Engine/Timers/TimerManager.h"

template <typename T>
class TStructBinder;

/**
 * The spawn timers of one arena entry: element j of each array belongs to enemy j. Copies keep the delegates'
 * bindings and payloads.
 */
struct FArrayHandleStruct
{
    DECLARE_STRUCT(FArrayHandleStruct)

    TArray<FTimerHandle> THandle;
    /** Not reflected: the delegate armed on the handle of the same index. */
    TArray<FTimerDelegate> TimerDelegates;

    static void BindReflection(TStructBinder<FArrayHandleStruct>& Binder);
};
