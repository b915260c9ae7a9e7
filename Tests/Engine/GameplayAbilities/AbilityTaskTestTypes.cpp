/*
 * Appends a text entry to one static Log, shared by the task's instances, when a task is activated
 * and when it is destroyed.
 */
#include "AbilityTaskTestTypes.h"

#include "CoreUObject/Registration.h"

std::vector<std::string> UTestRecordingTask::Log;

UTestRecordingTask::UTestRecordingTask(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UTestRecordingTask::Activate()
{
    // Logged before EndTask, so the OnDestroy entry comes after it.
    Log.push_back(std::string("Activate ") + (ShouldBroadcastAbilityTaskDelegates() ? "broadcasting" : "silent"));
    if (bEndOnActivate)
    {
        EndTask();
    }
}

void UTestRecordingTask::OnDestroy(bool bInOwnerFinished)
{
    Log.push_back(std::string("OnDestroy(") + (bInOwnerFinished ? "true" : "false") + ")");
    Super::OnDestroy(bInOwnerFinished);
}

IMPLEMENT_CLASS(UTestRecordingTask, "/Script/GameplayAbilitiesTests")
