#pragma once

#include "Engine/Actor.h"

template <typename T>
class TClassBinder;

/** The state of a match that every player may see. The runtime gives it nothing of its own; games subclass it. */
class AGameStateBase : public AActor
{
    DECLARE_CLASS(AGameStateBase, AActor)

public:
    explicit AGameStateBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    static void BindReflection(TClassBinder<AGameStateBase>& Binder);
};
