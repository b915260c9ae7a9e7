#pragma once

#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"

/** The base of classes that only hold static script-callable functions. */
class UBlueprintFunctionLibrary : public UObject
{
    DECLARE_CLASS(UBlueprintFunctionLibrary, UObject)

public:
    explicit UBlueprintFunctionLibrary(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
