#pragma once

#include "Core/Name.h"
#include "Core/UnrealString.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"
#include "CoreUObject/WeakObjectPtr.h"

class AActor;
class IGameplayTaskOwnerInterface;
template <typename T>
class TClassBinder;

/** Where a task is in its life. */
enum class EGameplayTaskState : uint8
{
    Uninitialized,
    AwaitingActivation,
    Paused,
    Active,
    Finished,
};

/**
 * A latent piece of gameplay logic run for a task owner. Made and initialised (InitTask) by a factory, it waits
 * until script has bound its events and calls ReadyForActivation; it then runs Activate and lasts until it ends
 * itself (EndTask), is cancelled from outside (ExternalCancel) or its owner ends (TaskOwnerEnded). Each of these
 * ends it once, through OnDestroy, which marks it destroyed.
 */
class UGameplayTask : public UObject
{
    DECLARE_CLASS(UGameplayTask, UObject)

public:
    explicit UGameplayTask(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Gives the task its owner (held weakly) and priority; the owner hears of it (OnGameplayTaskInitialized). */
    void InitTask(IGameplayTaskOwnerInterface& InTaskOwner, uint8 InPriority);

    /**
     * Activates the task: Activate runs, then the owner hears of the activation unless the task finished during
     * it. A task whose owner is gone ends instead; an active or finished task does nothing.
     */
    void ReadyForActivation();
    /** Ends the task on behalf of something other than its owner; the base just ends it. */
    virtual void ExternalCancel();
    /** Ends the task (OnDestroy with false) unless it has ended already. */
    void EndTask();
    /** Called by the owner when it ends: ends the task (OnDestroy with true) unless it has ended already. */
    void TaskOwnerEnded();

    /** A line describing the task for debugging. */
    virtual FString GetDebugString() const;

    FName GetInstanceName() const { return InstanceName; }
    uint8 GetPriority() const { return Priority; }
    EGameplayTaskState GetState() const { return TaskState; }
    bool IsActive() const { return TaskState == EGameplayTaskState::Active; }
    bool IsFinished() const { return TaskState == EGameplayTaskState::Finished; }

    /** The owner while it lives, else null. */
    IGameplayTaskOwnerInterface* GetTaskOwner() const;
    /** The owner's owning actor for this task, or null. */
    AActor* GetOwnerActor() const;
    /** The owner's avatar actor for this task, or null. */
    AActor* GetAvatarActor() const;

    static void BindReflection(TClassBinder<UGameplayTask>& Binder);

protected:
    /** The task's work once activated; the base does nothing. */
    virtual void Activate();
    /**
     * The one end of the task: it becomes finished, the owner hears of it (OnGameplayTaskDeactivated) and the task
     * is marked destroyed. bInOwnerFinished is true when the owner ended. Overrides call the base last.
     */
    virtual void OnDestroy(bool bInOwnerFinished);

    /** The name the factory gave this instance, so that several tasks of one class can be told apart. */
    FName InstanceName;
    uint8 Priority = 0;
    EGameplayTaskState TaskState = EGameplayTaskState::Uninitialized;

private:
    void PerformActivation();

    TWeakObjectPtr<UObject> TaskOwner;
};
