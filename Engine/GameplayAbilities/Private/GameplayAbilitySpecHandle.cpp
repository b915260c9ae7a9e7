/*
 * Numbers ability spec handles and registers the handle struct with reflection.
 */
#include "GameplayAbilities/GameplayAbilitySpecHandle.h"

void FGameplayAbilitySpecHandle::GenerateNewHandle()
{
    // One counter serves the whole process; pre-increment makes the first handle 1, the next 2.
    static int32 LastHandle = 0;
    Handle = ++LastHandle;
}

void FGameplayAbilitySpecHandle::BindReflection(TStructBinder<FGameplayAbilitySpecHandle>& B)
{
    VM_STRUCT_PROPERTY(B, Handle, EPropertyFlags::None);
}

IMPLEMENT_STRUCT(FGameplayAbilitySpecHandle, "/Script/GameplayAbilities")
