#pragma once

#include "Core/Color.h"
#include "Core/Vector.h"
#include "CoreUObject/ClassMacros.h"
#include "CoreUObject/EnumReflection.h"

class UObject;
template <typename T>
class TStructBinder;

/** How a brush is drawn. */
enum class ESlateBrushDrawType : uint8
{
    NoDrawType,
    Box,
    Border,
    Image,
};
DECLARE_ENUM(ESlateBrushDrawType)

/**
 * An image for the user interface: which resource, at what size, tinted how. The runtime draws nothing; content
 * reads brushes (item icons) and hands them on.
 */
struct FSlateBrush
{
    DECLARE_STRUCT(FSlateBrush)

    /** The size the image is drawn at, in slate units. */
    FVector2D ImageSize = FVector2D(32.0f, 32.0f);
    FColor TintColor = FColor::White;
    /** The texture or material to draw; none by default. */
    UObject* ResourceObject = nullptr;
    ESlateBrushDrawType DrawAs = ESlateBrushDrawType::Image;

    bool operator==(const FSlateBrush& Other) const
    {
        return ImageSize == Other.ImageSize && TintColor == Other.TintColor && ResourceObject == Other.ResourceObject &&
               DrawAs == Other.DrawAs;
    }

    static void BindReflection(TStructBinder<FSlateBrush>& Binder);
};
