/*
 * Resolves a scalar parameter through a chain of instances: the nearest override wins, and the
 * first parent that is not an instance gives the final answer.
 */
#include "Engine/Materials/MaterialInstance.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(UMaterialInstance, "/Script/Engine")

void UMaterialInstance::BindReflection(TClassBinder<UMaterialInstance>& B)
{
    VM_PROPERTY(B, Parent, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_PROPERTY(B, ScalarParameterValues, EPropertyFlags::EditAnywhere);
}

UMaterialInstance::UMaterialInstance(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UMaterialInstance::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
    if (const float* Value = ScalarParameterValues.Find(ParameterName))
    {
        OutValue = *Value;
        return true;
    }
    // A parent chain that loops back is a content fault; the depth limit keeps it from hanging.
    const UMaterialInterface* Next = Parent;
    // Reads each instance's map directly instead of recursing, so one limit covers the whole
    // chain. With A -> B -> material, Depth 0 searches B and Depth 1 hands over to the material.
    // Past 64 instance parents the lookup gives up and returns false.
    for (int32 Depth = 0; Depth < 64 && Next; ++Depth)
    {
        const UMaterialInstance* Instance = Cast<UMaterialInstance>(Next);
        if (!Instance)
        {
            return Next->GetScalarParameterValue(ParameterName, OutValue);
        }
        if (const float* Value = Instance->ScalarParameterValues.Find(ParameterName))
        {
            OutValue = *Value;
            return true;
        }
        Next = Instance->Parent;
    }
    return false;
}
