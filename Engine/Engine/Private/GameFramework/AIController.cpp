/*
 * Registers the AI controller class and lists the generic team agent interface in its reflection
 * data.
 */
#include "Engine/GameFramework/AIController.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(AAIController, "/Script/Engine")

void AAIController::BindReflection(TClassBinder<AAIController>& B)
{
    B.Interface<IGenericTeamAgentInterface>();
}

AAIController::AAIController(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
