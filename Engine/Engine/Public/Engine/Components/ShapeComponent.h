#pragma once

#include "Engine/Components/PrimitiveComponent.h"

/** A primitive of a simple analytic shape (capsule, box, sphere). */
class UShapeComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UShapeComponent, UPrimitiveComponent)

public:
    explicit UShapeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
