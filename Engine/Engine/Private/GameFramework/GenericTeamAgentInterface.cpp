/*
 * Works out how two actors regard each other from their team ids. An actor without the team
 * interface, or without a team, is neutral.
 */
#include "Engine/GameFramework/GenericTeamAgentInterface.h"

#include "CoreUObject/Casts.h"
#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/Actor.h"

IMPLEMENT_INTERFACE(UGenericTeamAgentInterface, "/Script/Engine")

const FGenericTeamId FGenericTeamId::NoTeam(FGenericTeamId::NoTeamValue);

ETeamAttitude::Type FGenericTeamId::GetAttitude(FGenericTeamId TeamA, FGenericTeamId TeamB)
{
    // Tested before equality: two agents that both have NoTeam would otherwise compare equal and
    // count as friendly.
    if (TeamA == NoTeam || TeamB == NoTeam)
    {
        return ETeamAttitude::Neutral;
    }
    return TeamA == TeamB ? ETeamAttitude::Friendly : ETeamAttitude::Hostile;
}

ETeamAttitude::Type IGenericTeamAgentInterface::GetTeamAttitudeTowards(const AActor& Other) const
{
    // Other need not implement the interface; the cast then gives null and the answer is Neutral.
    const IGenericTeamAgentInterface* OtherAgent = Cast<IGenericTeamAgentInterface>(&Other);
    return OtherAgent ? FGenericTeamId::GetAttitude(GetGenericTeamId(), OtherAgent->GetGenericTeamId())
                      : ETeamAttitude::Neutral;
}
