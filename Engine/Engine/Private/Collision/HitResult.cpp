/*
 * Exposes the fields of a collision hit to reflection and gives access to the actor and component
 * it struck.
 */
#include "Engine/Collision/HitResult.h"

#include "CoreUObject/Registration.h"
#include "Engine/Components/PrimitiveComponent.h"
#include "Engine/GameFramework/Actor.h"

IMPLEMENT_STRUCT(FHitResult, "/Script/Engine")

void FHitResult::BindReflection(TStructBinder<FHitResult>& B)
{
    // The list is kept by hand: a field without a line here is not bound by this function.
    VM_STRUCT_PROPERTY(B, bBlockingHit, EPropertyFlags::BlueprintVisible);
    VM_STRUCT_PROPERTY(B, bStartPenetrating, EPropertyFlags::BlueprintVisible);
    VM_STRUCT_PROPERTY(B, FaceIndex, EPropertyFlags::BlueprintVisible);
    VM_STRUCT_PROPERTY(B, Time, EPropertyFlags::BlueprintVisible);
    VM_STRUCT_PROPERTY(B, Distance, EPropertyFlags::BlueprintVisible);
    VM_STRUCT_PROPERTY(B, PenetrationDepth, EPropertyFlags::BlueprintVisible);
    VM_STRUCT_PROPERTY(B, Location, EPropertyFlags::BlueprintVisible);
    VM_STRUCT_PROPERTY(B, ImpactPoint, EPropertyFlags::BlueprintVisible);
    VM_STRUCT_PROPERTY(B, Normal, EPropertyFlags::BlueprintVisible);
    VM_STRUCT_PROPERTY(B, ImpactNormal, EPropertyFlags::BlueprintVisible);
    VM_STRUCT_PROPERTY(B, TraceStart, EPropertyFlags::BlueprintVisible);
    VM_STRUCT_PROPERTY(B, TraceEnd, EPropertyFlags::BlueprintVisible);
    VM_STRUCT_PROPERTY(B, BoneName, EPropertyFlags::BlueprintVisible);
    VM_STRUCT_PROPERTY(B, Actor, EPropertyFlags::BlueprintVisible);
    VM_STRUCT_PROPERTY(B, Component, EPropertyFlags::BlueprintVisible);
}

AActor* FHitResult::GetActor() const
{
    // The result is a plain pointer, which does not by itself keep the actor alive.
    return Actor.Get();
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
    return Component.Get();
}

// Replaces the whole struct with a fresh one built from InTime, so nothing of the earlier hit
// remains, including its actor and component. Fields added to the struct later are covered without
// a change here.
void FHitResult::Reset(float InTime)
{
    *this = FHitResult(InTime);
}
