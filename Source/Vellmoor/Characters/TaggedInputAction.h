#pragma once

#include "CoreUObject/ClassMacros.h"
#include "GameplayTags/GameplayTag.h"

class UInputAction;
template <typename T>
class TStructBinder;

/** One entry of an input configuration: the input action that stands for a native input tag. */
struct FTaggedInputAction
{
    DECLARE_STRUCT(FTaggedInputAction)

    /** May be null: such an entry never matches. */
    const UInputAction* InputAction = nullptr;
    FGameplayTag InputTag;

    static void BindReflection(TStructBinder<FTaggedInputAction>& Binder);
};
