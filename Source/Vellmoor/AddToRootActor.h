#pragma once

#include "Engine/GameFramework/Actor.h"

template <typename T>
class TClassBinder;

/**
 * An actor that pins itself in memory while it plays: from its begin-play it is in the garbage collector's root
 * set, so a collection does not reclaim it even when nothing references it. It leaves the root set when it ends
 * play (destroyed, or its world torn down), so a destroyed one is freed and cannot keep its world alive.
 */
class AAddToRootActor : public AActor
{
    DECLARE_CLASS(AAddToRootActor, AActor)

public:
    explicit AAddToRootActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
    ~AAddToRootActor() override;

    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};
