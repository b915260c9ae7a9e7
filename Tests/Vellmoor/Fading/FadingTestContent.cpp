/*
 * Registers two content actor classes under /Game/Tests. Each constructor makes its default
 * components and sets the scene root, and the matching BindReflection declares the same pointers
 * as instanced properties.
 */
#include "FadingTestContent.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CONTENT_CLASS(AFadeTestPlayer, "/Game/Tests")
IMPLEMENT_CONTENT_CLASS(AFadeTestWall, "/Game/Tests")

void AFadeTestPlayer::BindReflection(TClassBinder<AFadeTestPlayer>& B)
{
    VM_PROPERTY(B, Root, EPropertyFlags::Instanced);
}

AFadeTestPlayer::AFadeTestPlayer(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    Root = CreateDefaultSubobject<USceneComponent>("Root");
    SetRootComponent(Root);
}

void AFadeTestWall::BindReflection(TClassBinder<AFadeTestWall>& B)
{
    VM_PROPERTY(B, Mesh, EPropertyFlags::Instanced);
    VM_PROPERTY(B, Fade, EPropertyFlags::Instanced);
}

AFadeTestWall::AFadeTestWall(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    Mesh = CreateDefaultSubobject<UStaticMeshComponent>("Mesh");
    SetRootComponent(Mesh);
    // Fade is left out of the root set-up: Mesh alone places the wall.
    Fade = CreateDefaultSubobject<UFadeObjectsComponent>("Fade");
}
