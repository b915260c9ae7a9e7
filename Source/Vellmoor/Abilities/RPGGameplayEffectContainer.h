#pragma once

#include "Core/Array.h"
#include "CoreUObject/SubclassOf.h"

class UGameplayEffect;
class URPGTargetType;
template <typename T>
class TStructBinder;

/** An ability's named group of effects, edited in content: who is hit, and with which effects. */
struct FRPGGameplayEffectContainer
{
    DECLARE_STRUCT(FRPGGameplayEffectContainer)

    /** The target type whose default object chooses the targets; none means no targets are chosen. */
    TSubclassOf<URPGTargetType> TargetType;
    /** The effects applied to every target, in order. */
    TArray<TSubclassOf<UGameplayEffect>> TargetGameplayEffectClasses;

    static void BindReflection(TStructBinder<FRPGGameplayEffectContainer>& Binder);
};
