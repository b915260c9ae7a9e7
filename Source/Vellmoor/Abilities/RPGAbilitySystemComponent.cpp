#include "Abilities/RPGAbilitySystemComponent.h"

#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGAbilitySystemComponent, VELLMOOR_PACKAGE)

URPGAbilitySystemComponent::URPGAbilitySystemComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
