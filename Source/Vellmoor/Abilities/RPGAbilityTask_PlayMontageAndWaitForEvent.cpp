/*
 * An ability task that plays a montage and reports its course, along with matching gameplay
 * events, to script. The factory only stores the settings; Activate binds the event listener,
 * starts the montage and attaches the blend-out, end and cancel handlers. Those handlers turn
 * engine callbacks into the task's delegates, asking ShouldBroadcastAbilityTaskDelegates first.
 * StopMontageIfPlaying is the shared way to stop the montage, used on cancel and when the ability
 * ends, and OnDestroy removes the bindings made on the ability and its component.
 */
#include "Abilities/RPGAbilityTask_PlayMontageAndWaitForEvent.h"

#include "Abilities/RPGAbilitySystemComponent.h"
#include "CoreUObject/Registration.h"
#include "Engine/Animation/AnimInstance.h"
#include "Engine/Animation/AnimMontage.h"
#include "Engine/GameFramework/Character.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/GameplayAbility.h"
#include "GameplayAbilities/GameplayAbilityActorInfo.h"
#include "GameplayAbilities/GameplayEventData.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGAbilityTask_PlayMontageAndWaitForEvent, VELLMOOR_PACKAGE)

namespace
{
/**
 * The avatar character when the root-motion scale is this machine's to set: on the authority, or on the
 * autonomous proxy of a locally predicted ability. Null otherwise.
 */
ACharacter* RootMotionCharacter(AActor* Avatar, const UGameplayAbility* Ability)
{
    ACharacter* Character = Cast<ACharacter>(Avatar);
    if (!Character || !Ability)
    {
        return nullptr;
    }
    const ENetRole Role = Character->GetLocalRole();
    // An autonomous proxy qualifies only for a locally predicted ability. With any other policy it
    // gets null, as a simulated proxy does, and the scale is left alone there.
    const bool bPredicting = Role == ROLE_AutonomousProxy &&
                             Ability->NetExecutionPolicy == EGameplayAbilityNetExecutionPolicy::LocalPredicted;
    return Role == ROLE_Authority || bPredicting ? Character : nullptr;
}

// Accepts a null ability and missing actor info, so callers need to test only the result.
UAnimInstance* AnimInstanceOf(const UGameplayAbility* Ability)
{
    const FGameplayAbilityActorInfo* ActorInfo = Ability ? Ability->GetCurrentActorInfo() : nullptr;
    return ActorInfo ? ActorInfo->GetAnimInstance() : nullptr;
}

FString NameOrNone(const UObject* Object)
{
    return Object ? Object->GetName() : FString("None");
}
} // namespace

URPGAbilityTask_PlayMontageAndWaitForEvent::URPGAbilityTask_PlayMontageAndWaitForEvent(
    const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

URPGAbilityTask_PlayMontageAndWaitForEvent::~URPGAbilityTask_PlayMontageAndWaitForEvent() = default;

URPGAbilityTask_PlayMontageAndWaitForEvent* URPGAbilityTask_PlayMontageAndWaitForEvent::PlayMontageAndWaitForEvent(
    UGameplayAbility* OwningAbility, FName TaskInstanceName, UAnimMontage* MontageToPlay,
    FGameplayTagContainer EventTags, float Rate, FName StartSection, bool bStopWhenAbilityEnds,
    float AnimRootMotionTranslationScale)
{
    // Nothing plays yet: script gets the task back first and can bind its delegates before
    // ReadyForActivation leads to Activate.
    auto* MyObj = NewAbilityTask<URPGAbilityTask_PlayMontageAndWaitForEvent>(OwningAbility, TaskInstanceName);
    MyObj->MontageToPlay = MontageToPlay;
    MyObj->EventTags = EventTags;
    MyObj->Rate = Rate;
    MyObj->StartSection = StartSection;
    MyObj->AnimRootMotionTranslationScale = AnimRootMotionTranslationScale;
    MyObj->bStopWhenAbilityEnds = bStopWhenAbilityEnds;
    return MyObj;
}

void URPGAbilityTask_PlayMontageAndWaitForEvent::Activate()
{
    // Without an ability there is nothing to play or listen for, and no delegate fires.
    if (Ability == nullptr)
    {
        return;
    }

    bool bPlayedMontage = false;
    auto* RPGAbilitySystemComponent = Cast<URPGAbilitySystemComponent>(AbilitySystemComponent);
    UAnimInstance* AnimInstance = AnimInstanceOf(Ability);
    if (RPGAbilitySystemComponent && AnimInstance)
    {
        // Events are listened for even when the montage does not play.
        EventBindingHandle = RPGAbilitySystemComponent->AddGameplayEventTagContainerDelegate(
            EventTags,
            FGameplayEventTagMulticastDelegate::FDelegate::CreateUObject(this, &ThisClass::HandleGameplayEvent));

        // The listener above is bound first, so an event sent while the montage starts is not
        // missed. A length of 0 or less means the montage did not play and leads to OnCancelled
        // below.
        const float PlayLength = RPGAbilitySystemComponent->PlayMontage(Ability, Ability->CurrentActivationInfo,
                                                                        MontageToPlay, Rate, StartSection, 0.0f);
        if (PlayLength > 0.0f)
        {
            // The ability may have ended while the montage started; then nothing more is reported.
            if (!ShouldBroadcastAbilityTaskDelegates())
            {
                return;
            }

            // The handle is kept for OnDestroy, which removes the binding so that the ability does
            // not call a task that has ended.
            CancelBindingHandle =
                Ability->OnGameplayAbilityCancelled.AddUObject(this, &ThisClass::HandleAbilityCancelled);

            // Both callbacks are attached to the montage's running instance, so they can only be
            // set after PlayMontage has succeeded. StopMontageIfPlaying unbinds them from that
            // same instance.
            BlendOutCallback.BindUObject(this, &ThisClass::HandleMontageBlendingOut);
            AnimInstance->Montage_SetBlendingOutDelegate(BlendOutCallback, MontageToPlay);

            EndedCallback.BindUObject(this, &ThisClass::HandleMontageEnded);
            AnimInstance->Montage_SetEndDelegate(EndedCallback, MontageToPlay);

            if (ACharacter* Character = RootMotionCharacter(GetAvatarActor(), Ability))
            {
                Character->SetAnimRootMotionTranslationScale(AnimRootMotionTranslationScale);
            }

            bPlayedMontage = true;
        }
    }

    // Covers a missing component or anim instance as well as a montage that would not start. The
    // task is not ended here, so a listener bound above goes on receiving events.
    if (!bPlayedMontage && ShouldBroadcastAbilityTaskDelegates())
    {
        OnCancelled.Broadcast(FGameplayTag(), FGameplayEventData());
    }

    SetWaitingOnAvatar();
}

void URPGAbilityTask_PlayMontageAndWaitForEvent::HandleGameplayEvent(FGameplayTag EventTag,
                                                                     const FGameplayEventData* Payload)
{
    if (ShouldBroadcastAbilityTaskDelegates())
    {
        // Works on a copy because the payload is const and belongs to the sender. A null payload
        // becomes default event data, so script receives a filled-in tag either way.
        FGameplayEventData TempData = Payload ? *Payload : FGameplayEventData();
        TempData.EventTag = EventTag;
        EventReceived.Broadcast(EventTag, TempData);
    }
}

void URPGAbilityTask_PlayMontageAndWaitForEvent::HandleMontageBlendingOut(UAnimMontage* Montage, bool bInterrupted)
{
    // Only the montage this ability still animates hands the animation back.
    if (Ability && Ability->GetCurrentMontage() == MontageToPlay && Montage == MontageToPlay)
    {
        // Once the ability is no longer the animating one, StopMontageIfPlaying returns false: a
        // cancel that arrives during the blend-out neither stops the montage again nor fires
        // OnCancelled.
        if (AbilitySystemComponent)
        {
            AbilitySystemComponent->ClearAnimatingAbility(Ability);
        }
        if (ACharacter* Character = RootMotionCharacter(GetAvatarActor(), Ability))
        {
            // Back to normal root motion after the scale set in Activate, under the same role
            // test, so a machine that may not set the scale does not reset it either.
            Character->SetAnimRootMotionTranslationScale(1.0f);
        }
    }

    // Tested only after the hand-back above, which has to happen even when script may no longer be
    // told.
    if (!ShouldBroadcastAbilityTaskDelegates())
    {
        return;
    }
    if (bInterrupted)
    {
        OnInterrupted.Broadcast(FGameplayTag(), FGameplayEventData());
    }
    else
    {
        OnBlendOut.Broadcast(FGameplayTag(), FGameplayEventData());
    }
}

void URPGAbilityTask_PlayMontageAndWaitForEvent::HandleMontageEnded(UAnimMontage*, bool bInterrupted)
{
    // An interruption was already reported as OnInterrupted when the blend-out began, so here it
    // stays silent. An undisturbed montage gives OnBlendOut first and OnCompleted at its end.
    if (!bInterrupted && ShouldBroadcastAbilityTaskDelegates())
    {
        OnCompleted.Broadcast(FGameplayTag(), FGameplayEventData());
    }
    // Ends the task whether or not the montage was interrupted; EndTask does nothing if the task
    // has ended already.
    EndTask();
}

// Runs when the ability is cancelled and also from ExternalCancel. OnCancelled goes out only if a
// montage was really stopped, so a cancel after the montage has been handed back reports nothing.
void URPGAbilityTask_PlayMontageAndWaitForEvent::HandleAbilityCancelled()
{
    // The task ends with its ability, not here.
    if (StopMontageIfPlaying() && ShouldBroadcastAbilityTaskDelegates())
    {
        OnCancelled.Broadcast(FGameplayTag(), FGameplayEventData());
    }
}

void URPGAbilityTask_PlayMontageAndWaitForEvent::ExternalCancel()
{
    // Comes before the base call, which ends the task: the montage is stopped and OnCancelled sent
    // while the task is still running.
    HandleAbilityCancelled();
    Super::ExternalCancel();
}

// Stops the montage only while this ability is the one animating and this montage is the current
// one. If another ability has since started its own montage, that one plays on and the result is
// false.
bool URPGAbilityTask_PlayMontageAndWaitForEvent::StopMontageIfPlaying()
{
    UAnimInstance* AnimInstance = AnimInstanceOf(Ability);
    // A task without a montage has nothing of its own to stop.
    if (!AnimInstance || !AbilitySystemComponent || !MontageToPlay ||
        AbilitySystemComponent->GetAnimatingAbility() != Ability ||
        AbilitySystemComponent->GetCurrentMontage() != MontageToPlay)
    {
        return false;
    }

    // Neither blend-out nor end may be reported for a stop the task makes itself.
    if (FAnimMontageInstance* MontageInstance = AnimInstance->GetActiveInstanceForMontage(MontageToPlay))
    {
        // Has to precede the stop below. Left bound, the stop would come back as an interruption:
        // script would hear OnInterrupted as well as OnCancelled, and HandleMontageEnded would end
        // the task.
        MontageInstance->OnMontageBlendingOutStarted.Unbind();
        MontageInstance->OnMontageEnded.Unbind();
    }

    AbilitySystemComponent->CurrentMontageStop(-1.0f);
    return true;
}

void URPGAbilityTask_PlayMontageAndWaitForEvent::OnDestroy(bool bAbilityEnded)
{
    if (Ability)
    {
        // The handle is valid only if Activate got as far as binding the cancel handler; a task
        // that ended earlier has nothing to remove.
        if (CancelBindingHandle.IsValid())
        {
            Ability->OnGameplayAbilityCancelled.Remove(CancelBindingHandle);
        }
        // Only an end that comes from the ability stops the montage, and only if the factory was
        // told so. EndTask passes false, so a task that ends itself leaves the montage playing.
        if (bAbilityEnded && bStopWhenAbilityEnds)
        {
            StopMontageIfPlaying();
        }
    }

    if (auto* RPGAbilitySystemComponent = Cast<URPGAbilitySystemComponent>(AbilitySystemComponent))
    {
        // Removal takes the same tags as the binding did, so EventTags must not change between
        // Activate and this point.
        RPGAbilitySystemComponent->RemoveGameplayEventTagContainerDelegate(EventTags, EventBindingHandle);
    }

    Super::OnDestroy(bAbilityEnded);
}

FString URPGAbilityTask_PlayMontageAndWaitForEvent::GetDebugString() const
{
    UAnimMontage* PlayingMontage = nullptr;
    if (UAnimInstance* AnimInstance = AnimInstanceOf(Ability))
    {
        // Prefers the task's own montage while it is active, else names whatever else is playing.
        // A line with two different names therefore shows that another montage has taken over.
        PlayingMontage =
            AnimInstance->Montage_IsActive(MontageToPlay) ? MontageToPlay : AnimInstance->GetCurrentActiveMontage();
    }
    return FString::Printf("PlayMontageAndWaitForEvent. MontageToPlay: %s  (Currently Playing): %s",
                           *NameOrNone(MontageToPlay), *NameOrNone(PlayingMontage));
}

void URPGAbilityTask_PlayMontageAndWaitForEvent::BindReflection(
    TClassBinder<URPGAbilityTask_PlayMontageAndWaitForEvent>& B)
{
    // The five delegates are open for script to bind; the settings below are reflected as private,
    // as they are filled in by the factory.
    VM_PROPERTY(B, OnCompleted, EPropertyFlags::BlueprintAssignable);
    VM_PROPERTY(B, OnBlendOut, EPropertyFlags::BlueprintAssignable);
    VM_PROPERTY(B, OnInterrupted, EPropertyFlags::BlueprintAssignable);
    VM_PROPERTY(B, OnCancelled, EPropertyFlags::BlueprintAssignable);
    VM_PROPERTY(B, EventReceived, EPropertyFlags::BlueprintAssignable);
    VM_PROPERTY(B, MontageToPlay, EPropertyFlags::Private);
    VM_PROPERTY(B, EventTags, EPropertyFlags::Private);
    VM_PROPERTY(B, Rate, EPropertyFlags::Private);
    VM_PROPERTY(B, StartSection, EPropertyFlags::Private);
    VM_PROPERTY(B, AnimRootMotionTranslationScale, EPropertyFlags::Private);
    VM_PROPERTY(B, bStopWhenAbilityEnds, EPropertyFlags::Private);
    // The names stand for the factory's parameters by position, so they must be kept in the order
    // of its signature.
    VM_STATIC_FUNCTION(B, PlayMontageAndWaitForEvent, EFunctionFlags::BlueprintCallable | EFunctionFlags::Public,
                       "OwningAbility", "TaskInstanceName", "MontageToPlay", "EventTags", "Rate", "StartSection",
                       "bStopWhenAbilityEnds", "AnimRootMotionTranslationScale");
}
