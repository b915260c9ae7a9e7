/*
 * Implements the probes that tests spawn to watch the engine's callbacks. Overrides pass each call
 * on to Super and also count it, append to a log or run a function supplied by the test. An actor
 * and its component can write to one log, so the resulting string shows the order in which they
 * ran. Log pointers and callbacks are optional here and are tested before use.
 */
#include "EngineTestActors.h"

#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/Controller.h"

IMPLEMENT_CLASS(ATimerProbe, "/Script/EngineTests")
IMPLEMENT_CLASS(ALifecycleProbe, "/Script/EngineTests")
IMPLEMENT_CLASS(ALifecycleProbeChild, "/Script/EngineTests")
IMPLEMENT_CLASS(UTickingProbeComponent, "/Script/EngineTests")
IMPLEMENT_CLASS(APossessionProbe, "/Script/EngineTests")
IMPLEMENT_CLASS(AScriptedTickActor, "/Script/EngineTests")
IMPLEMENT_CLASS(UScriptedTickComponent, "/Script/EngineTests")

int32 ALifecycleProbe::Destructed = 0;

void ALifecycleProbe::BindReflection(TClassBinder<ALifecycleProbe>& B)
{
    VM_PROPERTY(B, Probe, EPropertyFlags::Instanced);
}

ALifecycleProbe::ALifecycleProbe(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // An actor does not tick unless its constructor allows it; without this Ticks would stay at 0.
    PrimaryActorTick.bCanEverTick = true;
    Probe = CreateDefaultSubobject<UTickingProbeComponent>("Probe");
}

void ALifecycleProbe::BeginPlay()
{
    // The base goes first, so whatever it sets off is logged ahead of this actor's own entry. With
    // Label "A", a begin-play, two ticks and an end-play log "BATATAEA".
    Super::BeginPlay();
    ++BeginPlays;
    if (Log)
    {
        *Log += "B" + Label;
    }
}

void ALifecycleProbe::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    ++Ticks;
    if (Log)
    {
        *Log += "T" + Label;
    }
}

void ALifecycleProbe::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    // The reason and the log entry are stored before the base ends play, so they come ahead of
    // anything the base sets off.
    LastEndPlayReason = EndPlayReason;
    if (Log)
    {
        *Log += "E" + Label;
    }
    Super::EndPlay(EndPlayReason);
}

UTickingProbeComponent::UTickingProbeComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PrimaryComponentTick.bCanEverTick = true;
}

void UTickingProbeComponent::BeginPlay()
{
    Super::BeginPlay();
    ++BeginPlays;
}

void UTickingProbeComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                           FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    ++Ticks;
}

void APossessionProbe::PossessedBy(AController* NewController)
{
    Super::PossessedBy(NewController);
    // One possession followed by one release reads "PU".
    Log += "P";
}

void APossessionProbe::UnPossessed()
{
    Super::UnPossessed();
    Log += "U";
}

void APossessionProbe::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
    Super::SetupPlayerInputComponent(PlayerInputComponent);
    // Keeps the latest component handed over; a second set-up replaces it.
    SetUpWith = PlayerInputComponent;
}

void AScriptedTickActor::BindReflection(TClassBinder<AScriptedTickActor>& B)
{
    VM_PROPERTY(B, Part, EPropertyFlags::Instanced);
}

AScriptedTickActor::AScriptedTickActor(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = true;
    Part = CreateDefaultSubobject<UScriptedTickComponent>("Part");
}

void AScriptedTickActor::BeginPlay()
{
    Super::BeginPlay();
    // Calling an empty std::function throws, so an actor without a script has to skip this.
    if (OnBeginPlay)
    {
        OnBeginPlay(*this);
    }
}

void AScriptedTickActor::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    // Logged before the script runs, so entries the script adds to the same log follow this label.
    if (Log)
    {
        *Log += Label;
    }
    if (OnTick)
    {
        OnTick(*this);
    }
}

UScriptedTickComponent::UScriptedTickComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PrimaryComponentTick.bCanEverTick = true;
}

void UScriptedTickComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                           FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    // The cast gives null under an owner of another class; the component then logs nothing but
    // still runs its own script.
    AScriptedTickActor* Owner = Cast<AScriptedTickActor>(GetOwner());
    // The component has no log of its own. A Label set on it is written as it stands; otherwise an
    // owner labelled "A" gives "a".
    if (Owner && Owner->Log)
    {
        *Owner->Log += Label.Len() > 0 ? Label : Owner->Label.ToLower();
    }
    if (OnTick)
    {
        OnTick(*this);
    }
}
