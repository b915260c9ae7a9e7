/*
 * Ties a gameplay task to the ability and component that
 * UGameplayAbility::OnGameplayTaskInitialized sets on it, and lets it ask about that ability even
 * when none is set.
 */
#include "GameplayAbilities/AbilityTask.h"

#include "CoreUObject/Registration.h"
#include "GameplayAbilities/AbilitySystemComponent.h"

UAbilityTask::UAbilityTask(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UAbilityTask::SetAbilitySystemComponent(UAbilitySystemComponent* InAbilitySystemComponent)
{
    AbilitySystemComponent = InAbilitySystemComponent;
}

bool UAbilityTask::ShouldBroadcastAbilityTaskDelegates() const
{
    // EndAbility marks an instance inactive before it ends its tasks, so a task ended that way
    // already gets false here.
    return Ability && Ability->IsActive();
}

FGameplayAbilitySpecHandle UAbilityTask::GetAbilitySpecHandle() const
{
    return Ability ? Ability->GetCurrentAbilitySpecHandle() : FGameplayAbilitySpecHandle();
}

void UAbilityTask::SetWaitingOnAvatar()
{
    if (Ability)
    {
        bWaitingOnAvatar = true;
        Ability->NotifyAbilityTaskWaitingOnAvatar(this);
    }
}

void UAbilityTask::BindReflection(TClassBinder<UAbilityTask>& B)
{
    VM_PROPERTY(B, Ability, EPropertyFlags::None);
    VM_PROPERTY(B, AbilitySystemComponent, EPropertyFlags::None);
}

IMPLEMENT_CLASS(UAbilityTask, "/Script/GameplayAbilities")
