/*
 * Gives attribute sets their default behaviour, with change and execute hooks that alter nothing,
 * and finds the owning actor and its component.
 */
#include "GameplayAbilities/AttributeSet.h"

#include "Engine/GameFramework/Actor.h"
#include "GameplayAbilities/AbilitySystemGlobals.h"

UAttributeSet::UAttributeSet(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UAttributeSet::PreAttributeChange(const FGameplayAttribute&, float&) {}

bool UAttributeSet::PreGameplayEffectExecute(FGameplayEffectModCallbackData&)
{
    return true;
}

void UAttributeSet::PostGameplayEffectExecute(const FGameplayEffectModCallbackData&) {}

void UAttributeSet::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
}

AActor* UAttributeSet::GetOwningActor() const
{
    // The set must have its actor as outer. Any other outer gives null here, and the component
    // lookup then returns null as well.
    return Cast<AActor>(GetOuter());
}

UAbilitySystemComponent* UAttributeSet::GetOwningAbilitySystemComponent() const
{
    return UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(GetOwningActor());
}

IMPLEMENT_CLASS(UAttributeSet, "/Script/GameplayAbilities")
