#pragma once

#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"

template <typename T>
class TClassBinder;

/** Anything a primitive's material slot can hold: a material or an instance of one. Nothing is rendered. */
class UMaterialInterface : public UObject
{
    DECLARE_CLASS(UMaterialInterface, UObject)

public:
    explicit UMaterialInterface(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * The scalar parameter ParameterName as this material sees it; false (OutValue untouched) when no material of
     * its chain sets it.
     */
    virtual bool GetScalarParameterValue(FName ParameterName, float& OutValue) const;

    static void BindReflection(TClassBinder<UMaterialInterface>& Binder);
};
