#pragma once

#include "CoreUObject/Object.h"

/**
 * The U-side of every interface: the reflected class that stands for the interface. The native I-side is a
 * plain class with `using UClassType = U<Name>;`, and the implementing class lists it in BindReflection.
 */
class UInterface : public UObject
{
    DECLARE_CLASS(UInterface, UObject)
};
