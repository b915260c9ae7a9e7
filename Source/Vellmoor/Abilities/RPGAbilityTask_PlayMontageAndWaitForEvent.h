#pragma once

#include "Abilities/RPGPlayMontageAndWaitForEventDelegate.h"
#include "Core/Name.h"
#include "Core/UnrealString.h"
#include "CoreUObject/DelegateHandle.h"
#include "Engine/Animation/AnimMontageInstance.h"
#include "GameplayAbilities/AbilityTask.h"
#include "GameplayTags/GameplayTagContainer.h"

class UAnimMontage;
class UGameplayAbility;
struct FGameplayEventData;

/**
 * The ability task with which script abilities play a montage on their avatar and react while it plays: every
 * gameplay event matching EventTags (EventReceived), the start of the blend-out (OnBlendOut) or an interruption
 * (OnInterrupted), the uninterrupted end (OnCompleted), and a cancellation of the ability or a montage that did
 * not play (OnCancelled). Nothing is reported while the ability is not active. The task ends itself when the
 * montage ends or on an external cancel; the ability's end destroys it.
 */
class URPGAbilityTask_PlayMontageAndWaitForEvent : public UAbilityTask
{
    DECLARE_CLASS(URPGAbilityTask_PlayMontageAndWaitForEvent, UAbilityTask)

public:
    explicit URPGAbilityTask_PlayMontageAndWaitForEvent(
        const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
    ~URPGAbilityTask_PlayMontageAndWaitForEvent() override;

    /** Binds the event callback, plays the montage and binds the rest; reports a montage that did not play. */
    void Activate() override;
    /** Stops the montage as a cancellation does, then ends the task. */
    void ExternalCancel() override;
    /** "PlayMontageAndWaitForEvent. MontageToPlay: <name>  (Currently Playing): <name>". */
    FString GetDebugString() const override;

    /**
     * A new task for OwningAbility (not null: the ability that runs it) that will play MontageToPlay at Rate from
     * StartSection, report the gameplay events matching EventTags (an empty container takes every event) and, on
     * the authority or a predicting client, give the avatar character AnimRootMotionTranslationScale while it
     * plays. Nothing plays before script calls ReadyForActivation.
     */
    static URPGAbilityTask_PlayMontageAndWaitForEvent*
    PlayMontageAndWaitForEvent(UGameplayAbility* OwningAbility, FName TaskInstanceName, UAnimMontage* MontageToPlay,
                               FGameplayTagContainer EventTags, float Rate = 1.0f, FName StartSection = NAME_None,
                               bool bStopWhenAbilityEnds = true, float AnimRootMotionTranslationScale = 1.0f);

    FRPGPlayMontageAndWaitForEventDelegate OnCompleted;
    FRPGPlayMontageAndWaitForEventDelegate OnBlendOut;
    FRPGPlayMontageAndWaitForEventDelegate OnInterrupted;
    FRPGPlayMontageAndWaitForEventDelegate OnCancelled;
    FRPGPlayMontageAndWaitForEventDelegate EventReceived;

    static void BindReflection(TClassBinder<URPGAbilityTask_PlayMontageAndWaitForEvent>& Binder);

protected:
    /** Unbinds, stops the montage when the ability ended and bStopWhenAbilityEnds is set, then the base. */
    void OnDestroy(bool bAbilityEnded) override;

private:
    void HandleGameplayEvent(FGameplayTag EventTag, const FGameplayEventData* Payload);
    void HandleMontageBlendingOut(UAnimMontage* Montage, bool bInterrupted);
    void HandleMontageEnded(UAnimMontage* Montage, bool bInterrupted);
    void HandleAbilityCancelled();
    /** Stops the montage when this task's ability still animates it; its callbacks are unbound first. */
    bool StopMontageIfPlaying();

    UAnimMontage* MontageToPlay = nullptr;
    FGameplayTagContainer EventTags;
    float Rate = 1.0f;
    FName StartSection;
    float AnimRootMotionTranslationScale = 0.0f;
    bool bStopWhenAbilityEnds = true;

    FOnMontageBlendingOutStarted BlendOutCallback;
    FOnMontageEnded EndedCallback;
    FDelegateHandle CancelBindingHandle;
    FDelegateHandle EventBindingHandle;
};
