#pragma once

#include "Engine/Materials/MaterialInstance.h"

/** A material instance made at run time whose parameters the game sets while it plays. */
class UMaterialInstanceDynamic : public UMaterialInstance
{
    DECLARE_CLASS(UMaterialInstanceDynamic, UMaterialInstance)

public:
    explicit UMaterialInstanceDynamic(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * A new instance of ParentMaterial (which may be null: an instance without a parent) in InOuter, or in the
     * transient package when InOuter is null. Nothing roots it: keep it in a reflected reference.
     */
    static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter);

    /** Sets (adds or replaces) the scalar parameter ParameterName of this instance. */
    void SetScalarParameterValue(FName ParameterName, float Value);
    /** This instance's value of ParameterName, else its parent chain's; 0 when none sets it. */
    float K2_GetScalarParameterValue(FName ParameterName) const;

    static void BindReflection(TClassBinder<UMaterialInstanceDynamic>& Binder);
};
