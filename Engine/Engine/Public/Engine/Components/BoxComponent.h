#pragma once

#include "Engine/Components/ShapeComponent.h"

/**
 * A box volume centred on the component: BoxExtent is half its size along each local axis, in centimetres,
 * before scaling. It ticks to keep its overlaps current, raising OnComponentBeginOverlap and
 * OnComponentEndOverlap once per frame for the actors whose location entered or left it.
 */
class UBoxComponent : public UShapeComponent
{
    DECLARE_CLASS(UBoxComponent, UShapeComponent)

public:
    explicit UBoxComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Sets the half size (negative components count as their magnitude); events follow at the next tick. */
    void SetBoxExtent(const FVector& InBoxExtent);
    /** Same as SetBoxExtent; the name constructors use. */
    void InitBoxExtent(const FVector& InBoxExtent) { SetBoxExtent(InBoxExtent); }
    /** The half size before scaling; (32, 32, 32) unless set. */
    FVector GetUnscaledBoxExtent() const { return BoxExtent; }
    /** The half size times the magnitude of the component's world scale, axis by axis. */
    FVector GetScaledBoxExtent() const;

    /** Inside (or on the surface of) the box, placed, turned and scaled as the component is in the world. */
    bool IsLocationInside(const FVector& WorldLocation) const override;

    /** The world box around the turned, scaled box. */
    bool GetCollisionBounds(FVector& OutCenter, FVector& OutHalfExtent) const override;

    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    static void BindReflection(TClassBinder<UBoxComponent>& Binder);

private:
    /** The box's world axes, kept for the world rotation they were turned by: overlap updates test many points. */
    struct FBoxAxes
    {
        FRotator Rotation;
        FVector Axes[3];
        bool bValid = false;
    };

    const FBoxAxes& GetWorldAxes() const;

    FVector BoxExtent = FVector(32.0f, 32.0f, 32.0f);
    mutable FBoxAxes CachedAxes;
};
