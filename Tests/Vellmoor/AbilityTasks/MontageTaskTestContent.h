#pragma once

#include "Abilities/RPGAbilityTask_PlayMontageAndWaitForEvent.h"
#include "Abilities/RPGGameplayAbility.h"
#include "Characters/RPGCharacterBase.h"
#include "CoreUObject/WeakObjectPtr.h"
#include "Engine/GameFramework/Character.h"
#include "GameplayAbilities/AbilitySystemInterface.h"
#include "GameplayAbilities/GameplayEventData.h"
#include "GameplayTags/GameplayTagContainer.h"

#include <initializer_list>

class UAbilitySystemComponent;
class UAnimMontage;

/** A tag of the montage task tests, registered natively on first use. */
FGameplayTag MontageTestTag(const char* Name);
/** A container of the given tags. */
FGameplayTagContainer MontageTestTags(std::initializer_list<const char*> Names);

/** A content character of the game whose mesh has an animation instance. */
class ATestMontageCharacter : public ARPGCharacterBase
{
    DECLARE_CLASS(ATestMontageCharacter, ARPGCharacterBase)

public:
    explicit ATestMontageCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** A content character with an animation instance and the engine's component instead of the game's. */
class ATestEngineComponentCharacter : public ACharacter, public IAbilitySystemInterface
{
    DECLARE_CLASS(ATestEngineComponentCharacter, ACharacter)

public:
    explicit ATestEngineComponentCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    UAbilitySystemComponent* GetAbilitySystemComponent() const override { return AbilitySystemComponent; }

    static void BindReflection(TClassBinder<ATestEngineComponentCharacter>& Binder);

private:
    UAbilitySystemComponent* AbilitySystemComponent = nullptr;
};

/**
 * The content attack ability: one instance per actor, tagged "Ability.Test.Montage". Its activation (unless
 * bPlayOnActivate is cleared) plays Montage through the montage-and-event task with the settings below and binds
 * all five events, as script does; each logs "<Event>@<frame>" ("Event <tag>@<frame>" for EventReceived), and
 * EventReceived keeps the event's data.
 */
class UTestMontageAbility : public URPGGameplayAbility
{
    DECLARE_CLASS(UTestMontageAbility, URPGGameplayAbility)

public:
    explicit UTestMontageAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    UAnimMontage* Montage = nullptr;
    FGameplayTagContainer EventTags;
    float Rate = 1.0f;
    FName StartSection;
    bool bStopWhenAbilityEnds = true;
    float RootMotionScale = 0.5f;
    bool bPlayOnActivate = true;

    /** The last task PlayMontageTask made; invalid once it is destroyed. */
    TWeakObjectPtr<URPGAbilityTask_PlayMontageAndWaitForEvent> Task;
    TArray<FString> Log;
    TArray<FGameplayEventData> ReceivedData;

    /** Makes the task, binds its five events and readies it. */
    void PlayMontageTask();

    void HandleActivate();
    void HandleCompleted(FGameplayTag EventTag, FGameplayEventData EventData);
    void HandleBlendOut(FGameplayTag EventTag, FGameplayEventData EventData);
    void HandleInterrupted(FGameplayTag EventTag, FGameplayEventData EventData);
    void HandleCancelled(FGameplayTag EventTag, FGameplayEventData EventData);
    void HandleEventReceived(FGameplayTag EventTag, FGameplayEventData EventData);

    static void BindReflection(TClassBinder<UTestMontageAbility>& Binder);

private:
    void Record(const char* What, const FGameplayTag& EventTag);
};
