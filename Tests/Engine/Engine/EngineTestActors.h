#pragma once

#include "Engine/Components/ActorComponent.h"
#include "Engine/GameFramework/Character.h"
#include "Engine/Timers/TimerManager.h"

#include <functional>

/** Appends to a log that the test owns; the actor only points at it. */
class ATimerProbe : public AActor
{
    DECLARE_CLASS(ATimerProbe, AActor)

public:
    explicit ATimerProbe(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
    }

    FString* Log = nullptr;
    FTimerHandle ChainHandle;

    void Record(FString Label) { *Log += Label; }
    void RecordPair(FString Label, int32 Number) { *Log += Label + FString::FromInt(Number); }
    void RecordX() { *Log += "X"; }
    /** Records and arms itself again with no delay: the new timer must wait for the next tick. */
    void Chain()
    {
        *Log += "C";
        GetWorldTimerManager().SetTimer(ChainHandle, FTimerDelegate::CreateUObject(this, &ATimerProbe::Chain), 1.0f,
                                        false, 0.0f);
    }
};

/** Records its life events in a log the test owns. */
class ALifecycleProbe : public AActor
{
    DECLARE_CLASS(ALifecycleProbe, AActor)

public:
    explicit ALifecycleProbe(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
    ~ALifecycleProbe() override { ++Destructed; }

    static int32 Destructed;

    FString* Log = nullptr;
    FString Label = "A";
    int32 Ticks = 0;
    int32 BeginPlays = 0;
    EEndPlayReason::Type LastEndPlayReason = EEndPlayReason::Quit;
    class UTickingProbeComponent* Probe = nullptr;

    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

    static void BindReflection(TClassBinder<ALifecycleProbe>& Binder);
};

/** A subclass, for class filters. */
class ALifecycleProbeChild : public ALifecycleProbe
{
    DECLARE_CLASS(ALifecycleProbeChild, ALifecycleProbe)

public:
    using ALifecycleProbe::ALifecycleProbe;
};

/** A component that counts its begin-play and ticks. */
class UTickingProbeComponent : public UActorComponent
{
    DECLARE_CLASS(UTickingProbeComponent, UActorComponent)

public:
    explicit UTickingProbeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    int32 BeginPlays = 0;
    int32 Ticks = 0;

    void BeginPlay() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};

/** A character that records possession and input set-up. */
class APossessionProbe : public ACharacter
{
    DECLARE_CLASS(APossessionProbe, ACharacter)

public:
    explicit APossessionProbe(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
    }

    FString Log;
    UInputComponent* SetUpWith = nullptr;

    void PossessedBy(AController* NewController) override;
    void UnPossessed() override;
    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
};

/**
 * Logs its ticks as its Label and runs the test's script in them, so a test can spawn or destroy from inside a
 * frame. Its component logs the label in lower case.
 */
class AScriptedTickActor : public AActor
{
    DECLARE_CLASS(AScriptedTickActor, AActor)

public:
    explicit AScriptedTickActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    FString* Log = nullptr;
    FString Label = "A";
    std::function<void(AScriptedTickActor&)> OnBeginPlay;
    std::function<void(AScriptedTickActor&)> OnTick;
    class UScriptedTickComponent* Part = nullptr;

    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

    static void BindReflection(TClassBinder<AScriptedTickActor>& Binder);
};

/** Logs its ticks as its Label (its owner's in lower case unless set) and runs the test's script in them. */
class UScriptedTickComponent : public UActorComponent
{
    DECLARE_CLASS(UScriptedTickComponent, UActorComponent)

public:
    explicit UScriptedTickComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    FString Label;
    std::function<void(UScriptedTickComponent&)> OnTick;

    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};
