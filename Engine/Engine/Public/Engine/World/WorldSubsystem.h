#pragma once

#include "Engine/World/Subsystem.h"

template <typename T>
class TClassBinder;

/**
 * A subsystem of one world: every world makes one of each concrete subclass when it is created and tears them
 * down with it (UWorld::DestroyWorld). Reach it with World->GetSubsystem<T>(); its outer and GetWorld are the world.
 */
class UWorldSubsystem : public USubsystem
{
    DECLARE_CLASS(UWorldSubsystem, USubsystem)

public:
    explicit UWorldSubsystem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
