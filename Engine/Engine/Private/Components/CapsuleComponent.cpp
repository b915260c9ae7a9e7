/*
 * Holds a capsule's radius and half height and reports both scaled by the component's world scale.
 */
#include "Engine/Components/CapsuleComponent.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(UCapsuleComponent, "/Script/Engine")

void UCapsuleComponent::BindReflection(TClassBinder<UCapsuleComponent>& B)
{
    VM_PROPERTY(B, CapsuleHalfHeight, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_PROPERTY(B, CapsuleRadius, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_FUNCTION(B, GetScaledCapsuleRadius, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, GetScaledCapsuleHalfHeight, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
}

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UCapsuleComponent::InitCapsuleSize(float InRadius, float InHalfHeight)
{
    // The radius is settled first because the half height, which includes the round cap, may not
    // be less than it. InitCapsuleSize(40, 20) therefore stores 40 and 40, a sphere.
    CapsuleRadius = FMath::Max(0.0f, InRadius);
    CapsuleHalfHeight = FMath::Max(CapsuleRadius, InHalfHeight);
}

float UCapsuleComponent::GetScaledCapsuleRadius() const
{
    const FVector Scale = GetComponentScale();
    // One radius has to serve both horizontal axes, so the smaller scale is used: radius 40 with
    // scale (2, 1, 3) stays 40.
    return CapsuleRadius * FMath::Min(Scale.X, Scale.Y);
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
    return CapsuleHalfHeight * GetComponentScale().Z;
}
