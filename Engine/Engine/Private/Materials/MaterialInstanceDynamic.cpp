/*
 * Creates material instances at run time and lets C++ and Blueprint set scalar overrides on them.
 * The setter writes the same ScalarParameterValues that the inherited lookup searches first, so a
 * value set here hides the parent's.
 */
#include "Engine/Materials/MaterialInstanceDynamic.h"

#include "CoreUObject/Package.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"

IMPLEMENT_CLASS(UMaterialInstanceDynamic, "/Script/Engine")

void UMaterialInstanceDynamic::BindReflection(TClassBinder<UMaterialInstanceDynamic>& B)
{
    VM_FUNCTION(B, SetScalarParameterValue, EFunctionFlags::BlueprintCallable, "ParameterName", "Value");
    VM_FUNCTION(B, K2_GetScalarParameterValue, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure,
                "ParameterName");
}

UMaterialInstanceDynamic::UMaterialInstanceDynamic(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter)
{
    UObject* Outer = InOuter ? InOuter : GetTransientPackage();
    UMaterialInstanceDynamic* Instance = NewObject<UMaterialInstanceDynamic>(Outer);
    // A null parent is accepted: lookups then end after the instance's own map.
    Instance->Parent = ParentMaterial;
    return Instance;
}

void UMaterialInstanceDynamic::SetScalarParameterValue(FName ParameterName, float Value)
{
    ScalarParameterValues.Add(ParameterName, Value);
}

float UMaterialInstanceDynamic::K2_GetScalarParameterValue(FName ParameterName) const
{
    // The lookup leaves Value alone when the name is found nowhere, so a missing parameter reads
    // the same as one set to zero.
    float Value = 0.0f;
    GetScalarParameterValue(ParameterName, Value);
    return Value;
}
