#pragma once

#include "Core/HashCombine.h"
#include "CoreUObject/Interface.h"

class AActor;

/** How one agent regards another. */
namespace ETeamAttitude
{
enum Type : uint8
{
    Friendly,
    Neutral,
    Hostile,
};
}

/** A team number; 255 (NoTeam) means the agent belongs to no team. */
struct FGenericTeamId
{
    static constexpr uint8 NoTeamValue = 255;

    constexpr FGenericTeamId(uint8 InTeamId = NoTeamValue)
        : TeamID(InTeamId)
    {
    }

    constexpr uint8 GetId() const { return TeamID; }
    constexpr operator uint8() const { return TeamID; }
    constexpr bool operator==(const FGenericTeamId& Other) const { return TeamID == Other.TeamID; }
    friend uint32 GetTypeHash(const FGenericTeamId& Id) { return GetTypeHash(Id.TeamID); }

    /** Same team: friendly; different teams: hostile; either side without a team: neutral. */
    static ETeamAttitude::Type GetAttitude(FGenericTeamId TeamA, FGenericTeamId TeamB);

    static const FGenericTeamId NoTeam;

private:
    uint8 TeamID;
};

/** The reflected side of IGenericTeamAgentInterface. */
class UGenericTeamAgentInterface : public UInterface
{
    DECLARE_CLASS(UGenericTeamAgentInterface, UInterface)
};

/** An agent that belongs to a team. Implementing classes list it with `B.Interface<IGenericTeamAgentInterface>()`. */
class IGenericTeamAgentInterface
{
public:
    using UClassType = UGenericTeamAgentInterface;
    virtual ~IGenericTeamAgentInterface() = default;

    /** The engine's default does nothing; agents that store a team override it. */
    virtual void SetGenericTeamId(const FGenericTeamId&) {}
    virtual FGenericTeamId GetGenericTeamId() const { return FGenericTeamId::NoTeam; }
    /** Compares the two team ids (FGenericTeamId::GetAttitude); neutral toward an actor that is no team agent. */
    virtual ETeamAttitude::Type GetTeamAttitudeTowards(const AActor& Other) const;
};
