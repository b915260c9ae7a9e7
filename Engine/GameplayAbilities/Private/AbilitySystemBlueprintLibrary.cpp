#include "GameplayAbilities/AbilitySystemBlueprintLibrary.h"

#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/Actor.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/AbilitySystemGlobals.h"

UAbilitySystemBlueprintLibrary::UAbilitySystemBlueprintLibrary(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UAbilitySystemBlueprintLibrary::SendGameplayEventToActor(AActor* Actor, FGameplayTag EventTag,
                                                              FGameplayEventData Payload)
{
    if (!IsValid(Actor))
    {
        return;
    }
    UAbilitySystemComponent* AbilitySystemComponent =
        UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(Actor, true);
    if (IsValid(AbilitySystemComponent))
    {
        AbilitySystemComponent->HandleGameplayEvent(EventTag, &Payload);
    }
}

void UAbilitySystemBlueprintLibrary::BindReflection(TClassBinder<UAbilitySystemBlueprintLibrary>& B)
{
    VM_STATIC_FUNCTION(B, SendGameplayEventToActor, EFunctionFlags::BlueprintCallable, "Actor", "EventTag", "Payload");
}

IMPLEMENT_CLASS(UAbilitySystemBlueprintLibrary, "/Script/GameplayAbilities")
