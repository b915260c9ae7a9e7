#include "BP_Goblin.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CONTENT_CLASS(ABP_Goblin, "/Game/Scripts")

ABP_Goblin::ABP_Goblin(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
