#pragma once

#include "Core/Map.h"
#include "Engine/Materials/MaterialInterface.h"

/**
 * A material that takes its parent's parameters and overrides some of them. Reading a parameter it does not
 * override asks the parent (none: not found).
 */
class UMaterialInstance : public UMaterialInterface
{
    DECLARE_CLASS(UMaterialInstance, UMaterialInterface)

public:
    explicit UMaterialInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The material this one derives from; may be null. */
    UMaterialInterface* Parent = nullptr;
    /** The scalar parameters this instance overrides. */
    TMap<FName, float> ScalarParameterValues;

    bool GetScalarParameterValue(FName ParameterName, float& OutValue) const override;

    static void BindReflection(TClassBinder<UMaterialInstance>& Binder);
};
