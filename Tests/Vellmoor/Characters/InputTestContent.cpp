/*
 * Registers ATestInputCharacter under /Game/Tests and overrides the seven input events of its base
 * class with the recording handlers, so that calling an event adds a record to Events. An event
 * without a line in BindReflection would not be recorded.
 */
#include "InputTestContent.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CONTENT_CLASS(ATestInputCharacter, "/Game/Tests")

ATestInputCharacter::ATestInputCharacter(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void ATestInputCharacter::BindReflection(TClassBinder<ATestInputCharacter>& Binder)
{
    Binder.Override(&ThisClass::Input_Attack, &ThisClass::HandleAttack);
    Binder.Override(&ThisClass::Input_Jump, &ThisClass::HandleJump);
    Binder.Override(&ThisClass::Input_HeavyAttack, &ThisClass::HandleHeavyAttack);
    Binder.Override(&ThisClass::Input_Sprint, &ThisClass::HandleSprint);
    Binder.Override(&ThisClass::Input_Dodge, &ThisClass::HandleDodge);
    Binder.Override(&ThisClass::Input_PauseGame, &ThisClass::HandlePauseGame);
    Binder.Override(&ThisClass::Input_Interact, &ThisClass::HandleInteract);
}
