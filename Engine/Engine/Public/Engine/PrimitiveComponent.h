#pragma once

#include "Engine/SceneComponent.h"

/**
 * A scene component with a shape or geometry. The runtime has no rendering or collision, so it adds nothing yet;
 * shapes and meshes derive from it so that queries over primitives can be added later.
 */
class UPrimitiveComponent : public USceneComponent
{
    DECLARE_CLASS(UPrimitiveComponent, USceneComponent)

public:
    explicit UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
