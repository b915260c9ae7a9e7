/*
 * Supplies the characters and the ability that the montage task tests run on. Activating the
 * ability makes a montage task, binds handlers to its five events and readies it; the handlers
 * turn what the task broadcasts into log lines stamped with the frame. The handlers are bound by
 * name, so they must also be registered in BindReflection under the same names. One instance
 * serves an actor across activations, and nothing here empties its log or received data.
 */
#include "MontageTaskTestContent.h"

#include "CoreUObject/Registration.h"
#include "Engine/Animation/AnimInstance.h"
#include "Engine/Animation/AnimMontage.h"
#include "Engine/Components/SkeletalMeshComponent.h"
#include "Engine/World/World.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayTags/GameplayTagsManager.h"

FGameplayTag MontageTestTag(const char* Name)
{
    return UGameplayTagsManager::Get().AddNativeGameplayTag(FName(Name));
}

FGameplayTagContainer MontageTestTags(std::initializer_list<const char*> Names)
{
    FGameplayTagContainer Container;
    for (const char* Name : Names)
    {
        Container.AddTag(MontageTestTag(Name));
    }
    return Container;
}

ATestMontageCharacter::ATestMontageCharacter(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    GetMesh()->AnimClass = UAnimInstance::StaticClass();
}

IMPLEMENT_CONTENT_CLASS(ATestMontageCharacter, "/Game/Tests")

ATestEngineComponentCharacter::ATestEngineComponentCharacter(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    GetMesh()->AnimClass = UAnimInstance::StaticClass();
    AbilitySystemComponent = CreateDefaultSubobject<UAbilitySystemComponent>(TEXT("AbilitySystemComponent"));
}

void ATestEngineComponentCharacter::BindReflection(TClassBinder<ATestEngineComponentCharacter>& B)
{
    B.Interface<IAbilitySystemInterface>();
    VM_PROPERTY(B, AbilitySystemComponent, EPropertyFlags::None);
}

IMPLEMENT_CONTENT_CLASS(ATestEngineComponentCharacter, "/Game/Tests")

UTestMontageAbility::UTestMontageAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // One instance per actor lets the scene fetch the instance right after granting and set its
    // montage and tags before the first activation. It also keeps the log readable after the
    // ability has ended.
    InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerActor;
    AbilityTags.AddTag(MontageTestTag("Ability.Test.Montage"));
}

void UTestMontageAbility::HandleActivate()
{
    // With the flag cleared the ability still activates but makes no task, which leaves a test to
    // call PlayMontageTask itself.
    if (bPlayOnActivate)
    {
        PlayMontageTask();
    }
}

void UTestMontageAbility::PlayMontageTask()
{
    URPGAbilityTask_PlayMontageAndWaitForEvent* NewTask =
        URPGAbilityTask_PlayMontageAndWaitForEvent::PlayMontageAndWaitForEvent(
            this, FName("MontageTask"), Montage, EventTags, Rate, StartSection, bStopWhenAbilityEnds, RootMotionScale);
    // Binding comes before ReadyForActivation because a task may broadcast while it is being
    // activated, and a handler bound later would miss that.
    NewTask->OnCompleted.AddDynamic(this, FName("HandleCompleted"));
    NewTask->OnBlendOut.AddDynamic(this, FName("HandleBlendOut"));
    NewTask->OnInterrupted.AddDynamic(this, FName("HandleInterrupted"));
    NewTask->OnCancelled.AddDynamic(this, FName("HandleCancelled"));
    NewTask->EventReceived.AddDynamic(this, FName("HandleEventReceived"));
    // Stored before the task is readied, so handlers that run during activation can already find
    // it. The pointer is weak and does not keep a finished task alive.
    Task = NewTask;
    NewTask->ReadyForActivation();
}

void UTestMontageAbility::Record(const char* What, const FGameplayTag& EventTag)
{
    const UWorld* World = GetWorld();
    const unsigned long long Frame = World ? World->GetFrameCount() : 0;
    // A valid tag is put after the event name with a space, as in "Event Event.Montage@12";
    // without one the entry is just "BlendOut@45". A missing world gives frame 0.
    const FString Tag = EventTag.IsValid() ? FString::Printf(" %s", *EventTag.ToString()) : FString();
    Log.Add(FString::Printf("%s%s@%llu", What, *Tag, Frame));
}

void UTestMontageAbility::HandleCompleted(FGameplayTag EventTag, FGameplayEventData)
{
    Record("Completed", EventTag);
}

void UTestMontageAbility::HandleBlendOut(FGameplayTag EventTag, FGameplayEventData)
{
    Record("BlendOut", EventTag);
}

void UTestMontageAbility::HandleInterrupted(FGameplayTag EventTag, FGameplayEventData)
{
    Record("Interrupted", EventTag);
}

void UTestMontageAbility::HandleCancelled(FGameplayTag EventTag, FGameplayEventData)
{
    Record("Cancelled", EventTag);
}

void UTestMontageAbility::HandleEventReceived(FGameplayTag EventTag, FGameplayEventData EventData)
{
    Record("Event", EventTag);
    // Appended together with the log entry, so the received data stays in the order of the Event
    // entries.
    ReceivedData.Add(EventData);
}

void UTestMontageAbility::BindReflection(TClassBinder<UTestMontageAbility>& B)
{
    // Routes the script-side activation event to HandleActivate, which is how activating the
    // ability reaches the task.
    B.Override(&ThisClass::K2_ActivateAbility, &ThisClass::HandleActivate);
    VM_PROPERTY(B, Montage, EPropertyFlags::None);
    VM_FUNCTION(B, HandleCompleted, EFunctionFlags::None, "EventTag", "EventData");
    VM_FUNCTION(B, HandleBlendOut, EFunctionFlags::None, "EventTag", "EventData");
    VM_FUNCTION(B, HandleInterrupted, EFunctionFlags::None, "EventTag", "EventData");
    VM_FUNCTION(B, HandleCancelled, EFunctionFlags::None, "EventTag", "EventData");
    VM_FUNCTION(B, HandleEventReceived, EFunctionFlags::None, "EventTag", "EventData");
}

IMPLEMENT_CONTENT_CLASS(UTestMontageAbility, "/Game/Tests")
