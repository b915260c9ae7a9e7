#pragma once

#include "Core/Name.h"
#include "Core/Vector.h"
#include "CoreUObject/ClassMacros.h"
#include "CoreUObject/WeakObjectPtr.h"

class AActor;
class UPrimitiveComponent;
template <typename T>
class TStructBinder;

/**
 * The result of a trace or sweep: where it hit and what. The runtime has no collision queries of its own, so hit
 * results come from whoever fills them (events, tests).
 */
struct FHitResult
{
    DECLARE_STRUCT(FHitResult)

    FHitResult() = default;
    /** An empty result with Time set. */
    explicit FHitResult(float InTime)
        : Time(InTime)
    {
    }

    /** True when the trace was stopped by a blocking hit. */
    bool bBlockingHit = false;
    /** True when the trace started inside the thing it hit. */
    bool bStartPenetrating = false;
    int32 FaceIndex = INDEX_NONE;
    /** Fraction (0..1) along the trace where the hit happened; 1 when nothing was hit. */
    float Time = 1.0f;
    /** World distance from the trace start to Location, in centimetres. */
    float Distance = 0.0f;
    /** Where the moving shape ended up (for a line trace, the impact point). */
    FVector Location;
    /** The point of contact in world space. */
    FVector ImpactPoint;
    /** The normal of the hit in world space, for the moving shape. */
    FVector Normal;
    /** The normal of the surface that was hit. */
    FVector ImpactNormal;
    FVector TraceStart;
    FVector TraceEnd;
    float PenetrationDepth = 0.0f;
    FName BoneName;
    /** The actor hit; held weakly, so it reads null once that actor is destroyed. */
    TWeakObjectPtr<AActor> Actor;
    /** The component hit; held weakly. */
    TWeakObjectPtr<UPrimitiveComponent> Component;

    AActor* GetActor() const;
    UPrimitiveComponent* GetComponent() const;
    bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }
    void Reset(float InTime = 1.0f);

    static void BindReflection(TStructBinder<FHitResult>& Binder);
};
