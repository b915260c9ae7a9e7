/*
 * Runs the montages of one animation instance. Montage_Play adds to MontageInstances;
 * UpdateAnimation advances what is there, drops what has ended and then fires the queued events.
 * Handlers are called from TriggerQueuedMontageEvents and not while the instances are being
 * walked, so they can play or stop montages freely. Control and query methods find their target
 * through FindInstanceFor, where a null montage stands for the latest active play, or through
 * GetActiveInstanceForMontage, which needs a montage.
 */
#include "Engine/Animation/AnimInstance.h"

#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Registration.h"
#include "Engine/Animation/AnimMontage.h"
#include "Engine/Components/SkeletalMeshComponent.h"

#include <algorithm>
#include <utility>

UAnimInstance::UAnimInstance(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UAnimInstance::~UAnimInstance() = default;

USkeletalMeshComponent* UAnimInstance::GetOwningComponent() const
{
    // The outer is the owner link, so an instance made inside anything but a skeletal mesh
    // component has no owning component and no owning actor.
    return Cast<USkeletalMeshComponent>(GetOuter());
}

AActor* UAnimInstance::GetOwningActor() const
{
    const USkeletalMeshComponent* Component = GetOwningComponent();
    return Component ? Component->GetOwner() : nullptr;
}

void UAnimInstance::UpdateAnimation(float DeltaSeconds)
{
    // Instances played by an event handler start with the next update.
    std::vector<FAnimMontageInstance*> Advancing;
    for (const std::unique_ptr<FAnimMontageInstance>& Instance : MontageInstances)
    {
        Advancing.push_back(Instance.get());
    }
    // The raw pointers stay valid in this loop because Advance only marks an instance as ended;
    // the destruction follows below.
    for (FAnimMontageInstance* Instance : Advancing)
    {
        Instance->Advance(DeltaSeconds);
    }
    RemoveEndedInstances();
    // Ended instances are gone before the handlers run, so a handler that asks about its montage
    // no longer finds the finished play.
    TriggerQueuedMontageEvents();
}

float UAnimInstance::Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate, EMontagePlayReturnType ReturnValueType,
                                  float InTimeToStartMontageAt, bool bStopAllMontages)
{
    // A rate of zero or less is refused because FAnimMontageInstance::TimeToEnd divides by it, as
    // does the duration returned below.
    if (!MontageToPlay || MontageToPlay->GetPlayLength() <= 0.0f || InPlayRate <= 0.0f)
    {
        return 0.0f;
    }
    if (bStopAllMontages)
    {
        // This must come before the new instance is added, or that one would be stopped too. The
        // old montages blend out over the new one's blend-in time.
        StopAllMontages(MontageToPlay->GetDefaultBlendInTime());
    }
    auto Instance = std::make_unique<FAnimMontageInstance>(*this, *MontageToPlay, InPlayRate);
    Instance->SetPosition(InTimeToStartMontageAt);
    MontageInstances.push_back(std::move(Instance));
    const float Length = MontageToPlay->GetPlayLength();
    // A 3 s montage at rate 2 gives 3 for MontageLength and 1.5 otherwise; a later start position
    // does not shorten the result.
    return ReturnValueType == EMontagePlayReturnType::MontageLength ? Length : Length / InPlayRate;
}

void UAnimInstance::Montage_Stop(float InBlendOutTime, const UAnimMontage* Montage)
{
    if (!Montage)
    {
        StopAllMontages(InBlendOutTime);
    }
    else if (FAnimMontageInstance* Instance = GetActiveInstanceForMontage(Montage))
    {
        Instance->Stop(InBlendOutTime, true);
    }
}

void UAnimInstance::StopAllMontages(float BlendOutTime)
{
    for (const std::unique_ptr<FAnimMontageInstance>& Instance : MontageInstances)
    {
        if (Instance->IsActive())
        {
            Instance->Stop(BlendOutTime, true);
        }
    }
}

void UAnimInstance::Montage_JumpToSection(FName SectionName, const UAnimMontage* Montage)
{
    FAnimMontageInstance* Instance = FindInstanceFor(Montage);
    // A missing instance also gives INDEX_NONE, so Instance is not null below. An unknown section
    // name leaves the position alone.
    const int32 SectionIndex = Instance ? Instance->Montage->GetSectionIndex(SectionName) : INDEX_NONE;
    if (SectionIndex != INDEX_NONE)
    {
        Instance->SetPosition(Instance->Montage->CompositeSections[SectionIndex].StartTime);
    }
}

// The delegate belongs to one play, not to the montage: set it after each Montage_Play, since a
// new instance does not take it over.
void UAnimInstance::Montage_SetBlendingOutDelegate(FOnMontageBlendingOutStarted& InOnMontageBlendingOut,
                                                   UAnimMontage* Montage)
{
    if (FAnimMontageInstance* Instance = FindInstanceFor(Montage))
    {
        Instance->OnMontageBlendingOutStarted = InOnMontageBlendingOut;
    }
}

void UAnimInstance::Montage_SetEndDelegate(FOnMontageEnded& InOnMontageEnded, UAnimMontage* Montage)
{
    if (FAnimMontageInstance* Instance = FindInstanceFor(Montage))
    {
        Instance->OnMontageEnded = InOnMontageEnded;
    }
}

bool UAnimInstance::Montage_IsActive(const UAnimMontage* Montage) const
{
    // Null asks whether any montage is active, whereas Montage_IsPlaying answers false for null.
    return FindInstanceFor(Montage) != nullptr;
}

bool UAnimInstance::Montage_IsPlaying(const UAnimMontage* Montage) const
{
    return Montage && GetActiveInstanceForMontage(Montage) != nullptr;
}

float UAnimInstance::Montage_GetPosition(const UAnimMontage* Montage) const
{
    const FAnimMontageInstance* Instance = FindInstanceFor(Montage);
    return Instance ? Instance->GetPosition() : 0.0f;
}

float UAnimInstance::Montage_GetPlayRate(const UAnimMontage* Montage) const
{
    const FAnimMontageInstance* Instance = FindInstanceFor(Montage);
    return Instance ? Instance->GetPlayRate() : 0.0f;
}

UAnimMontage* UAnimInstance::GetCurrentActiveMontage() const
{
    const FAnimMontageInstance* Instance = FindInstanceFor(nullptr);
    return Instance ? Instance->Montage : nullptr;
}

FAnimMontageInstance* UAnimInstance::GetActiveInstanceForMontage(const UAnimMontage* Montage) const
{
    for (const std::unique_ptr<FAnimMontageInstance>& Instance : MontageInstances)
    {
        if (Instance->IsActive() && Instance->Montage == Montage)
        {
            return Instance.get();
        }
    }
    return nullptr;
}

FAnimMontageInstance* UAnimInstance::FindInstanceFor(const UAnimMontage* Montage) const
{
    if (Montage)
    {
        return GetActiveInstanceForMontage(Montage);
    }
    // Plays are appended, so the reverse walk meets the latest active one first.
    for (auto It = MontageInstances.rbegin(); It != MontageInstances.rend(); ++It)
    {
        if ((*It)->IsActive())
        {
            return It->get();
        }
    }
    return nullptr;
}

void UAnimInstance::QueueMontageEvent(const TDelegate<void(UAnimMontage*, bool)>& Delegate, UAnimMontage* Montage,
                                      bool bInterrupted)
{
    QueuedMontageEvents.push_back(FQueuedMontageEvent{Delegate, Montage, bInterrupted});
}

void UAnimInstance::TriggerQueuedMontageEvents()
{
    std::vector<FQueuedMontageEvent> Events;
    // Swapping first lets a handler queue more events without changing the list being walked;
    // those wait for the next call.
    Events.swap(QueuedMontageEvents);
    for (const FQueuedMontageEvent& Event : Events)
    {
        Event.Delegate.ExecuteIfBound(Event.Montage, Event.bInterrupted);
    }
}

void UAnimInstance::RemoveEndedInstances()
{
    // Erasing destroys the instance, so a pointer from GetActiveInstanceForMontage must not be
    // kept across an update.
    std::erase_if(MontageInstances,
                  [](const std::unique_ptr<FAnimMontageInstance>& Instance) { return Instance->HasEnded(); });
}

void UAnimInstance::AddReferencedObjects(FReferenceCollector& Collector)
{
    Super::AddReferencedObjects(Collector);
    // Instances and queued events are plain C++ data that BindReflection does not expose, so their
    // montages are reported by hand.
    for (const std::unique_ptr<FAnimMontageInstance>& Instance : MontageInstances)
    {
        Collector.AddReferencedObject(Instance->Montage);
    }
    for (FQueuedMontageEvent& Event : QueuedMontageEvents)
    {
        Collector.AddReferencedObject(Event.Montage);
    }
}

void UAnimInstance::BindReflection(TClassBinder<UAnimInstance>& B)
{
    VM_FUNCTION(B, GetCurrentActiveMontage, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
}

IMPLEMENT_CLASS(UAnimInstance, "/Script/Engine")
