/*
 * Registers the brush struct and its draw type enum with reflection, and opens the brush's fields
 * to editing and to Blueprints. The enum's names and numbers are listed by hand, so changes to the
 * enum must be repeated here.
 */
#include "Engine/Slate/SlateBrush.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_ENUM(ESlateBrushDrawType, "/Script/Engine", {"ESlateBrushDrawType::NoDrawType", 0},
               {"ESlateBrushDrawType::Box", 1}, {"ESlateBrushDrawType::Border", 2}, {"ESlateBrushDrawType::Image", 3})
IMPLEMENT_STRUCT(FSlateBrush, "/Script/Engine")

void FSlateBrush::BindReflection(TStructBinder<FSlateBrush>& B)
{
    VM_STRUCT_PROPERTY(B, ImageSize, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_STRUCT_PROPERTY(B, TintColor, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_STRUCT_PROPERTY(B, ResourceObject, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_STRUCT_PROPERTY(B, DrawAs, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
}
