#pragma once

#include "Engine/Components/PrimitiveComponent.h"

/**
 * A marker that editors draw as a sprite facing the camera. The runtime draws nothing; the component only holds a
 * place in its actor's hierarchy and has no volume, so it overlaps nothing.
 */
class UBillboardComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UBillboardComponent, UPrimitiveComponent)

public:
    explicit UBillboardComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
