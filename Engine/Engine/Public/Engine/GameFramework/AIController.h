#pragma once

#include "Engine/GameFramework/Controller.h"
#include "Engine/GameFramework/GenericTeamAgentInterface.h"

/** The controller of a non-player pawn; it carries a team id of its own (NoTeam unless set). */
class AAIController : public AController, public IGenericTeamAgentInterface
{
    DECLARE_CLASS(AAIController, AController)

public:
    explicit AAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    FGenericTeamId GetGenericTeamId() const override { return TeamId; }
    void SetGenericTeamId(const FGenericTeamId& NewTeamId) override { TeamId = NewTeamId; }

    static void BindReflection(TClassBinder<AAIController>& Binder);

private:
    FGenericTeamId TeamId;
};
