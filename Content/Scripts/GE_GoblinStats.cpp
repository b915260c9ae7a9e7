/*
 * Passes the goblin's numbers to the inherited SetStats, including a move speed of 300.
 */
#include "GE_GoblinStats.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CONTENT_CLASS(UGE_GoblinStats, "/Game/Scripts")

UGE_GoblinStats::UGE_GoblinStats(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    SetStats(50.0f, 5.0f, 10.0f, 300.0f);
}
