#pragma once

#include "Engine/Components/ShapeComponent.h"

/** A capsule: a radius and a half height (centre to the tip of a cap), in centimetres, before scaling. */
class UCapsuleComponent : public UShapeComponent
{
    DECLARE_CLASS(UCapsuleComponent, UShapeComponent)

public:
    explicit UCapsuleComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Sets both sizes; the half height is raised to the radius when smaller (a capsule is at least a sphere). */
    void InitCapsuleSize(float InRadius, float InHalfHeight);
    void SetCapsuleSize(float InRadius, float InHalfHeight) { InitCapsuleSize(InRadius, InHalfHeight); }
    void SetCapsuleRadius(float InRadius) { InitCapsuleSize(InRadius, CapsuleHalfHeight); }
    void SetCapsuleHalfHeight(float InHalfHeight) { InitCapsuleSize(CapsuleRadius, InHalfHeight); }

    float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
    float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
    /** The radius times the smaller of the component's world scale in X and in Y. */
    float GetScaledCapsuleRadius() const;
    /** The half height times the component's world scale in Z. */
    float GetScaledCapsuleHalfHeight() const;

    static void BindReflection(TClassBinder<UCapsuleComponent>& Binder);

private:
    float CapsuleHalfHeight = 44.0f;
    float CapsuleRadius = 22.0f;
};
