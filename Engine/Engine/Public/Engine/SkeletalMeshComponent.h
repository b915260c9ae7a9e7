#pragma once

#include "Engine/PrimitiveComponent.h"

/** The animated mesh of a character. Headless: it has a place in the world and no geometry. */
class USkeletalMeshComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(USkeletalMeshComponent, UPrimitiveComponent)

public:
    explicit USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
