#pragma once

#include "Engine/Components/StaticMeshComponent.h"
#include "Engine/GameFramework/Actor.h"
#include "FadeObjectsComponent.h"

/** The actors the fading component keeps visible: placed by a plain scene component. */
class AFadeTestPlayer : public AActor
{
    DECLARE_CLASS(AFadeTestPlayer, AActor)

public:
    explicit AFadeTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
    static void BindReflection(TClassBinder<AFadeTestPlayer>& Binder);

    USceneComponent* Root = nullptr;
};

/** Scenery: a static mesh root. It also carries a fading component, so it can be the component's owner. */
class AFadeTestWall : public AActor
{
    DECLARE_CLASS(AFadeTestWall, AActor)

public:
    explicit AFadeTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
    static void BindReflection(TClassBinder<AFadeTestWall>& Binder);

    UStaticMeshComponent* Mesh = nullptr;
    UFadeObjectsComponent* Fade = nullptr;
};
