#pragma once

#include "CoreUObject/Object.h"

/** The base of the reflection's objects: classes, structures, functions and enumerations. */
class UField : public UObject
{
    DECLARE_CLASS(UField, UObject)
};
