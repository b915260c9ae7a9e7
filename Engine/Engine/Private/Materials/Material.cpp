/*
 * Ends a scalar lookup: a material answers from its own ScalarParameters and asks no parent, so a
 * name missing there is reported as not found with OutValue left untouched.
 */
#include "Engine/Materials/Material.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(UMaterial, "/Script/Engine")

void UMaterial::BindReflection(TClassBinder<UMaterial>& B)
{
    VM_PROPERTY(B, ScalarParameters, EPropertyFlags::EditAnywhere);
}

UMaterial::UMaterial(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UMaterial::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
    if (const float* Value = ScalarParameters.Find(ParameterName))
    {
        OutValue = *Value;
        return true;
    }
    return false;
}
