#pragma once

#include "Engine/Components/StaticMeshComponent.h"
#include "Engine/GameFramework/Actor.h"

/** An actor placed by a static mesh component (its root), for sweeps and material slots. */
class AMeshProbe : public AActor
{
    DECLARE_CLASS(AMeshProbe, AActor)

public:
    explicit AMeshProbe(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    UStaticMeshComponent* Mesh = nullptr;

    static void BindReflection(TClassBinder<AMeshProbe>& Binder);
};
