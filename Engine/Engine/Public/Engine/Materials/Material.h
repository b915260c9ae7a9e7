#pragma once

#include "Core/Map.h"
#include "Engine/Materials/MaterialInterface.h"

/** A base material: its scalar parameters with their default values. */
class UMaterial : public UMaterialInterface
{
    DECLARE_CLASS(UMaterial, UMaterialInterface)

public:
    explicit UMaterial(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The material's scalar parameters and their defaults. */
    TMap<FName, float> ScalarParameters;

    bool GetScalarParameterValue(FName ParameterName, float& OutValue) const override;

    static void BindReflection(TClassBinder<UMaterial>& Binder);
};
