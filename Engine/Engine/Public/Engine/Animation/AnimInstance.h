#pragma once

#include "Core/Array.h"
#include "Core/Name.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"
#include "Engine/Animation/AnimMontageInstance.h"

#include <memory>
#include <vector>

class AActor;
class UAnimMontage;
class USkeletalMeshComponent;
template <typename T>
class TClassBinder;

/** What Montage_Play returns. */
enum class EMontagePlayReturnType : uint8
{
    /** The montage's length at play rate 1. */
    MontageLength,
    /** The seconds the montage takes at the given play rate. */
    Duration,
};

/**
 * The animation of one skeletal mesh (its outer). Headless: it only runs montage timelines. Montages advance when
 * the mesh ticks (UpdateAnimation): a montage starts blending out once the time to its end is no more than its
 * blend-out time and ends at its end; a stopped or interrupted one ends when its blend-out time has passed. The
 * blending-out and ended events of one update are queued and fired at the end of that update, in order, so a
 * montage interrupted by a new one reports after the caller of Montage_Play has finished.
 */
class UAnimInstance : public UObject
{
    DECLARE_CLASS(UAnimInstance, UObject)

public:
    explicit UAnimInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
    ~UAnimInstance() override;

    USkeletalMeshComponent* GetOwningComponent() const;
    AActor* GetOwningActor() const;

    /** Advances every montage by DeltaSeconds, then fires the events queued so far (those queued meanwhile wait). */
    void UpdateAnimation(float DeltaSeconds);

    /**
     * Plays MontageToPlay from InTimeToStartMontageAt seconds at InPlayRate; with bStopAllMontages the montages
     * playing now are interrupted, blending out over the new montage's blend-in time. Returns the length (or the
     * duration at the rate), or 0 when nothing played: no montage, a length of 0 or less, or a rate of 0 or less.
     */
    float Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate = 1.0f,
                       EMontagePlayReturnType ReturnValueType = EMontagePlayReturnType::MontageLength,
                       float InTimeToStartMontageAt = 0.0f, bool bStopAllMontages = true);
    /** Interrupts Montage (every active montage when null), blending out over InBlendOutTime seconds. */
    void Montage_Stop(float InBlendOutTime, const UAnimMontage* Montage = nullptr);
    /** Moves Montage (the newest active one when null) to the start of its section SectionName, if it has one. */
    void Montage_JumpToSection(FName SectionName, const UAnimMontage* Montage = nullptr);
    /** Copies InOnMontageBlendingOut onto the active instance of Montage (the newest when null). */
    void Montage_SetBlendingOutDelegate(FOnMontageBlendingOutStarted& InOnMontageBlendingOut,
                                        UAnimMontage* Montage = nullptr);
    /** Copies InOnMontageEnded onto the active instance of Montage (the newest when null). */
    void Montage_SetEndDelegate(FOnMontageEnded& InOnMontageEnded, UAnimMontage* Montage = nullptr);

    /** Montage plays and is not blending out; with null, whether any montage is so. */
    bool Montage_IsActive(const UAnimMontage* Montage) const;
    /** Montage plays and is not blending out (montages cannot be paused here). */
    bool Montage_IsPlaying(const UAnimMontage* Montage) const;
    /** Seconds into Montage's timeline; 0 when it is not active. */
    float Montage_GetPosition(const UAnimMontage* Montage) const;
    float Montage_GetPlayRate(const UAnimMontage* Montage) const;
    /** The newest montage that is active, or null. */
    UAnimMontage* GetCurrentActiveMontage() const;
    /** The active (not stopped) instance of Montage, or null; valid until that instance ends. */
    FAnimMontageInstance* GetActiveInstanceForMontage(const UAnimMontage* Montage) const;
    /** Every instance, stopped ones included, oldest first. */
    int32 GetNumMontageInstances() const { return static_cast<int32>(MontageInstances.size()); }

    void AddReferencedObjects(FReferenceCollector& Collector) override;

    static void BindReflection(TClassBinder<UAnimInstance>& Binder);

private:
    friend struct FAnimMontageInstance;

    struct FQueuedMontageEvent
    {
        TDelegate<void(UAnimMontage*, bool)> Delegate;
        UAnimMontage* Montage = nullptr;
        bool bInterrupted = false;
    };

    void QueueMontageEvent(const TDelegate<void(UAnimMontage*, bool)>& Delegate, UAnimMontage* Montage,
                           bool bInterrupted);
    void TriggerQueuedMontageEvents();
    void StopAllMontages(float BlendOutTime);
    void RemoveEndedInstances();
    FAnimMontageInstance* FindInstanceFor(const UAnimMontage* Montage) const;

    std::vector<std::unique_ptr<FAnimMontageInstance>> MontageInstances;
    std::vector<FQueuedMontageEvent> QueuedMontageEvents;
};
