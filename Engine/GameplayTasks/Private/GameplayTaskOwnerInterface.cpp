/*
 * Registers the task owner interface's reflected class under the GameplayTasks script package.
 */
#include "GameplayTasks/GameplayTaskOwnerInterface.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_INTERFACE(UGameplayTaskOwnerInterface, "/Script/GameplayTasks")
