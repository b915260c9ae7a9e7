#pragma once

#include "Engine/GameFramework/BlueprintFunctionLibrary.h"
#include "GameplayAbilities/GameplayEventData.h"

class AActor;
template <typename T>
class TClassBinder;

/** Script-callable helpers of the ability system. */
class UAbilitySystemBlueprintLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UAbilitySystemBlueprintLibrary, UBlueprintFunctionLibrary)

public:
    explicit UAbilitySystemBlueprintLibrary(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * Hands the event to Actor's ability system component (HandleGameplayEvent with EventTag and Payload): the one it
     * reports through IAbilitySystemInterface, else its first component. Nothing happens for a null or destroyed
     * actor or one without a component.
     */
    static void SendGameplayEventToActor(AActor* Actor, FGameplayTag EventTag, FGameplayEventData Payload);

    static void BindReflection(TClassBinder<UAbilitySystemBlueprintLibrary>& B);
};
