#pragma once

#include "Core/CoreTypes.h"
#include "CoreUObject/Interface.h"

class AActor;
class UGameplayTask;

namespace FGameplayTasks
{
/** The priority a task gets when its owner names none. */
inline constexpr uint8 DefaultPriority = 127;
} // namespace FGameplayTasks

/** The reflected side of IGameplayTaskOwnerInterface. */
class UGameplayTaskOwnerInterface : public UInterface
{
    DECLARE_CLASS(UGameplayTaskOwnerInterface, UInterface)
};

/**
 * Implemented by what runs gameplay tasks (an ability, for instance): it names the actors a task works for and
 * hears of each task's initialisation, activation and end.
 */
class IGameplayTaskOwnerInterface
{
public:
    using UClassType = UGameplayTaskOwnerInterface;
    virtual ~IGameplayTaskOwnerInterface() = default;

    /** The actor that owns the task's state; may be null. */
    virtual AActor* GetGameplayTaskOwner(const UGameplayTask* Task) const = 0;
    /** The actor in the world that the task acts on; may be null. */
    virtual AActor* GetGameplayTaskAvatar(const UGameplayTask* Task) const = 0;
    virtual uint8 GetGameplayTaskDefaultPriority() const { return FGameplayTasks::DefaultPriority; }

    /** Called from UGameplayTask::InitTask, when the task is made. */
    virtual void OnGameplayTaskInitialized(UGameplayTask&) {}
    /** Called once the task has activated and did not finish during its activation. */
    virtual void OnGameplayTaskActivated(UGameplayTask&) {}
    /** Called when the task ends, whatever the reason. */
    virtual void OnGameplayTaskDeactivated(UGameplayTask&) {}
};
