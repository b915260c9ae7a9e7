/*
 * Exposes the container's target type and effect classes to the reflection, so that content can
 * edit them in class defaults while Blueprint graphs can only read them.
 */
#include "Abilities/RPGGameplayEffectContainer.h"

#include "Abilities/RPGTargetType.h"
#include "CoreUObject/Registration.h"
#include "GameplayAbilities/GameplayEffect.h"
#include "Vellmoor.h"

IMPLEMENT_STRUCT(FRPGGameplayEffectContainer, VELLMOOR_PACKAGE)

void FRPGGameplayEffectContainer::BindReflection(TStructBinder<FRPGGameplayEffectContainer>& Binder)
{
    constexpr EPropertyFlags Flags = EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadOnlyAccess;
    VM_STRUCT_PROPERTY(Binder, TargetType, Flags);
    VM_STRUCT_PROPERTY(Binder, TargetGameplayEffectClasses, Flags);
}
