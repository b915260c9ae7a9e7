/*
 * Registers the three test characters under /Game/Tests and forwards construction to their bases;
 * only the hero changes a default, setting bIsPlayer so tests can tell a player from an enemy.
 */
#include "RespawnTestCharacters.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CONTENT_CLASS(ARespawnTestGrunt, "/Game/Tests")
IMPLEMENT_CONTENT_CLASS(ARespawnTestBrute, "/Game/Tests")
IMPLEMENT_CONTENT_CLASS(ARespawnTestHero, "/Game/Tests")

ARespawnTestGrunt::ARespawnTestGrunt(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

ARespawnTestBrute::ARespawnTestBrute(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

ARespawnTestHero::ARespawnTestHero(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    bIsPlayer = true;
}
