#pragma once

#include "Core/Array.h"
#include "GameplayAbilities/AbilitySystemComponent.h"

class AActor;
class URPGGameplayAbility;
struct FGameplayTagContainer;

/** The ability system component of every character; the engine's behaviour, plus the game's lookups. */
class URPGAbilitySystemComponent : public UAbilitySystemComponent
{
    DECLARE_CLASS(URPGAbilitySystemComponent, UAbilitySystemComponent)

public:
    explicit URPGAbilitySystemComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * The actor's ability system component when it is one of this class: the one it reports through
     * IAbilitySystemInterface, else (with bLookForComponent) the first among its components. Null otherwise.
     */
    static URPGAbilitySystemComponent* FindFromActor(const AActor* Actor, bool bLookForComponent = false);

    /**
     * Appends the ability objects of every activatable ability whose tags contain all of AbilityTags (a parent
     * tag counts): replicated instances first, then the others. An object of another class appends null. An
     * empty AbilityTags matches nothing; ActiveAbilities is never emptied.
     */
    void CollectActiveAbilitiesWithTags(const FGameplayTagContainer& AbilityTags,
                                        TArray<URPGGameplayAbility*>& ActiveAbilities);
};
