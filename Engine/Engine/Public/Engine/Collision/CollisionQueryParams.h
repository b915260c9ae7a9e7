#pragma once

#include "Core/Array.h"
#include "Core/EnumAsByte.h"
#include "Core/Name.h"
#include "Engine/World/EngineTypes.h"

class AActor;

/** Settings of a collision query besides its shape and what it looks for. */
struct FCollisionQueryParams
{
    FCollisionQueryParams() = default;
    FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr)
        : TraceTag(InTraceTag)
        , bTraceComplex(bInTraceComplex)
    {
        AddIgnoredActor(InIgnoreActor);
    }

    /** A name for debugging; the runtime keeps it and reads nothing from it. */
    FName TraceTag;
    /** Asks for complex (per-triangle) collision; the runtime's primitives have only simple shapes, so it is kept. */
    bool bTraceComplex = false;
    /** Kept for the caller's sake; the runtime has no physical materials. */
    bool bReturnPhysicalMaterial = false;

    /** Ignores every component of InIgnoreActor (null is skipped). */
    void AddIgnoredActor(const AActor* InIgnoreActor);
    void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors);
    bool IsIgnored(const AActor* Actor) const;
    const TArray<const AActor*>& GetIgnoredActors() const { return IgnoredActors; }

private:
    TArray<const AActor*> IgnoredActors;
};

/** The object types (collision channels) an object-type query looks for. */
struct FCollisionObjectQueryParams
{
    FCollisionObjectQueryParams() = default;
    explicit FCollisionObjectQueryParams(ECollisionChannel Channel) { AddObjectTypesToQuery(Channel); }
    /** Every channel of ObjectTypes (values at or past ECC_MAX are skipped). */
    explicit FCollisionObjectQueryParams(const TArray<TEnumAsByte<ECollisionChannel>>& ObjectTypes);

    void AddObjectTypesToQuery(ECollisionChannel Channel);
    void RemoveObjectTypesToQuery(ECollisionChannel Channel);
    bool IsObjectTypeQueried(ECollisionChannel Channel) const;
    /** True when at least one channel is queried. */
    bool IsValid() const { return ObjectTypesToQuery != 0; }

    /** One bit per channel. */
    uint32 ObjectTypesToQuery = 0;
};
