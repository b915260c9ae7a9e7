#include "AddToRootActor.h"

#include "CoreUObject/Registration.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(AAddToRootActor, VELLMOOR_PACKAGE)

AAddToRootActor::AAddToRootActor(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = true;
}

AAddToRootActor::~AAddToRootActor()
{
    RemoveFromRoot();
}

void AAddToRootActor::BeginPlay()
{
    Super::BeginPlay();
    AddToRoot();
}

void AAddToRootActor::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
}

void AAddToRootActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    Super::EndPlay(EndPlayReason);
    // A rooted actor that outlived its play would never be freed, and through its outer would keep its world.
    RemoveFromRoot();
}
