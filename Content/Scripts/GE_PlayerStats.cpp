/*
 * Passes the player's numbers to the inherited SetStats, including a move speed of 600.
 */
#include "GE_PlayerStats.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CONTENT_CLASS(UGE_PlayerStats, "/Game/Scripts")

UGE_PlayerStats::UGE_PlayerStats(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    SetStats(100.0f, 20.0f, 5.0f, 600.0f);
}
