/*
 * Keeps target data objects in a list of shared pointers and compares two such lists by object
 * identity and order, not by content.
 */
#include "GameplayAbilities/GameplayAbilityTargetDataHandle.h"

void FGameplayAbilityTargetDataHandle::Add(FGameplayAbilityTargetData* DataPtr)
{
    // Takes ownership: DataPtr must come from new and have no other owner.
    Data.Add(MakeShareable(DataPtr));
}

bool FGameplayAbilityTargetDataHandle::operator==(const FGameplayAbilityTargetDataHandle& Other) const
{
    if (Data.Num() != Other.Data.Num())
    {
        return false;
    }
    for (int32 Index = 0; Index < Data.Num(); ++Index)
    {
        if (Data[Index].Get() != Other.Data[Index].Get())
        {
            return false;
        }
    }
    return true;
}

IMPLEMENT_STRUCT(FGameplayAbilityTargetDataHandle, "/Script/GameplayAbilities")
