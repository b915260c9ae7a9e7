/*
 * Drives a task from initialisation through activation to its end, telling the owner at each
 * stage. InitTask must come first, because ReadyForActivation ends a task that has no owner.
 * EndTask, ExternalCancel and TaskOwnerEnded all lead to OnDestroy, which the Finished state lets
 * them reach only once.
 */
#include "GameplayTasks/GameplayTask.h"

#include "CoreUObject/Casts.h"
#include "CoreUObject/Registration.h"
#include "GameplayTasks/GameplayTaskOwnerInterface.h"

UGameplayTask::UGameplayTask(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UGameplayTask::InitTask(IGameplayTaskOwnerInterface& InTaskOwner, uint8 InPriority)
{
    // The interface is not itself a UObject, so this cast finds the object behind it; GetTaskOwner
    // later casts that object back to the interface.
    UObject* OwnerObject = dynamic_cast<UObject*>(&InTaskOwner);
    checkf(OwnerObject != nullptr, "%s",
           "A task owner must be an object; implement IGameplayTaskOwnerInterface on a UObject");
    Priority = InPriority;
    TaskOwner = OwnerObject;
    TaskState = EGameplayTaskState::AwaitingActivation;
    InTaskOwner.OnGameplayTaskInitialized(*this);
}

void UGameplayTask::ReadyForActivation()
{
    if (TaskState == EGameplayTaskState::Active || TaskState == EGameplayTaskState::Finished)
    {
        return;
    }
    if (!GetTaskOwner())
    {
        EndTask();
        return;
    }
    PerformActivation();
}

void UGameplayTask::PerformActivation()
{
    // Set before Activate, so a task that ends itself there stays Finished instead of being turned
    // Active again.
    TaskState = EGameplayTaskState::Active;
    Activate();
    // Activate may end the task at once.
    if (!IsFinished())
    {
        // The owner is looked up afresh, since Activate may have caused it to go away.
        if (IGameplayTaskOwnerInterface* Owner = GetTaskOwner())
        {
            Owner->OnGameplayTaskActivated(*this);
        }
    }
}

void UGameplayTask::Activate() {}

void UGameplayTask::ExternalCancel()
{
    EndTask();
}

void UGameplayTask::EndTask()
{
    if (TaskState != EGameplayTaskState::Finished && IsValid(this))
    {
        OnDestroy(false);
    }
}

void UGameplayTask::TaskOwnerEnded()
{
    if (TaskState != EGameplayTaskState::Finished && IsValid(this))
    {
        OnDestroy(true);
    }
}

void UGameplayTask::OnDestroy(bool)
{
    // Marked first, so an owner that calls EndTask from its callback does not re-enter.
    TaskState = EGameplayTaskState::Finished;
    if (IGameplayTaskOwnerInterface* Owner = GetTaskOwner())
    {
        Owner->OnGameplayTaskDeactivated(*this);
    }
    // Comes last, so the owner is notified before the task is marked for destruction.
    MarkPendingKill();
}

FString UGameplayTask::GetDebugString() const
{
    return FString::Printf("%s (%s)", *GetName(), *InstanceName.ToString());
}

IGameplayTaskOwnerInterface* UGameplayTask::GetTaskOwner() const
{
    return Cast<IGameplayTaskOwnerInterface>(TaskOwner.Get());
}

AActor* UGameplayTask::GetOwnerActor() const
{
    IGameplayTaskOwnerInterface* Owner = GetTaskOwner();
    return Owner ? Owner->GetGameplayTaskOwner(this) : nullptr;
}

AActor* UGameplayTask::GetAvatarActor() const
{
    IGameplayTaskOwnerInterface* Owner = GetTaskOwner();
    return Owner ? Owner->GetGameplayTaskAvatar(this) : nullptr;
}

void UGameplayTask::BindReflection(TClassBinder<UGameplayTask>& B)
{
    VM_FUNCTION(B, ReadyForActivation, EFunctionFlags::BlueprintCallable);
    VM_FUNCTION(B, EndTask, EFunctionFlags::BlueprintCallable);
}

IMPLEMENT_CLASS(UGameplayTask, "/Script/GameplayTasks")
