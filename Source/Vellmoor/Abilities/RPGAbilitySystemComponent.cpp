/*
 * Finds the game's own ability system component on an actor and gathers ability objects by tag.
 * Both lookups lean on the engine's search and then cast the result to the game's class.
 */
#include "Abilities/RPGAbilitySystemComponent.h"

#include "Abilities/RPGGameplayAbility.h"
#include "GameplayAbilities/AbilitySystemGlobals.h"
#include "GameplayAbilities/GameplayAbilitySpec.h"
#include "GameplayTags/GameplayTagContainer.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGAbilitySystemComponent, VELLMOOR_PACKAGE)

URPGAbilitySystemComponent::URPGAbilitySystemComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

URPGAbilitySystemComponent* URPGAbilitySystemComponent::FindFromActor(const AActor* Actor, bool bLookForComponent)
{
    return Cast<URPGAbilitySystemComponent>(
        UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(Actor, bLookForComponent));
}

void URPGAbilitySystemComponent::CollectActiveAbilitiesWithTags(const FGameplayTagContainer& AbilityTags,
                                                                TArray<URPGGameplayAbility*>& ActiveAbilities)
{
    TArray<FGameplayAbilitySpec*> MatchingSpecs;
    GetActivatableGameplayAbilitySpecsByAllMatchingTags(AbilityTags, MatchingSpecs, false);
    // An ability with no instances adds nothing, while one with several adds each of them.
    for (const FGameplayAbilitySpec* Spec : MatchingSpecs)
    {
        for (UGameplayAbility* Instance : Spec->GetAbilityInstances())
        {
            // The cast result is added without a test, so callers must check each entry for null
            // before using it.
            ActiveAbilities.Add(Cast<URPGGameplayAbility>(Instance));
        }
    }
}
