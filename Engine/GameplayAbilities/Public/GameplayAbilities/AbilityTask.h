#pragma once

#include "Core/Fatal.h"
#include "Core/Name.h"
#include "CoreUObject/UObjectGlobals.h"
#include "GameplayAbilities/GameplayAbility.h"
#include "GameplayTasks/GameplayTask.h"

class UAbilitySystemComponent;

/**
 * A gameplay task run by an ability: the ability is its owner, and ending the ability ends its active tasks
 * (OnDestroy with true). Make one with NewAbilityTask, from the ability that runs it.
 */
class UAbilityTask : public UGameplayTask
{
    DECLARE_CLASS(UAbilityTask, UGameplayTask)

public:
    explicit UAbilityTask(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * A new task of class T run by ThisAbility (its outer, so it lives as long as the ability), initialised at the
     * ability's default task priority, named InstanceName. ThisAbility must not be null.
     */
    template <class T>
    static T* NewAbilityTask(UGameplayAbility* ThisAbility, FName InstanceName = FName());

    /** The ability that runs the task; set when the task is made. */
    UGameplayAbility* Ability = nullptr;
    /** The component of that ability's current actor info, when it had one at creation. */
    UAbilitySystemComponent* AbilitySystemComponent = nullptr;

    void SetAbilitySystemComponent(UAbilitySystemComponent* InAbilitySystemComponent);
    /** True while the task has an ability and that ability is active: only then do tasks report to script. */
    bool ShouldBroadcastAbilityTaskDelegates() const;
    /** The handle of the ability's current spec, or an invalid one without an ability. */
    FGameplayAbilitySpecHandle GetAbilitySpecHandle() const;

    /** Marks the task as waiting for its avatar and tells the ability (NotifyAbilityTaskWaitingOnAvatar). */
    void SetWaitingOnAvatar();
    bool IsWaitingOnAvatar() const { return bWaitingOnAvatar; }

    static void BindReflection(TClassBinder<UAbilityTask>& Binder);

private:
    bool bWaitingOnAvatar = false;
};

template <class T>
T* UAbilityTask::NewAbilityTask(UGameplayAbility* ThisAbility, FName InstanceName)
{
    checkf(ThisAbility != nullptr, "%s",
           "NewAbilityTask needs the ability that runs the task; pass the calling ability");
    T* MyObj = NewObject<T>(ThisAbility);
    MyObj->InitTask(*ThisAbility, ThisAbility->GetGameplayTaskDefaultPriority());
    MyObj->InstanceName = InstanceName;
    return MyObj;
}
