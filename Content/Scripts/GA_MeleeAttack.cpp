/*
 * Plays an attack montage and, after WeaponHitTime, strikes the nearest living opponent within
 * Reach. The hit isn't applied directly: SendWeaponHit sends a gameplay event to the attacker, the
 * montage task passes it to HandleWeaponHit, and that applies the effect container stored under
 * the event's tag. The ability ends when the task reports the montage completed, interrupted or
 * cancelled.
 */
#include "GA_MeleeAttack.h"

#include "Abilities/RPGAbilityTask_PlayMontageAndWaitForEvent.h"
#include "Abilities/RPGTargetType_UseEventData.h"
#include "Characters/RPGCharacterBase.h"
#include "ContentMessages.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Animation/AnimMontage.h"
#include "Engine/Timers/TimerManager.h"
#include "Engine/World/World.h"
#include "GameplayAbilities/AbilitySystemBlueprintLibrary.h"
#include "GameplayTags/GameplayTagsManager.h"
#include "GE_MeleeDamage.h"

IMPLEMENT_CONTENT_CLASS(UGA_MeleeAttack, "/Game/Scripts")

namespace
{
FGameplayTag ContentTag(const char* Name)
{
    return UGameplayTagsManager::Get().RequestGameplayTag(FName(Name), false);
}
} // namespace

UGA_MeleeAttack::UGA_MeleeAttack(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // The timer handle is a member of the ability, so each actor needs an instance of its own.
    InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerActor;
    AbilityTags.AddTag(ContentTag("Ability.Melee"));
    FRPGGameplayEffectContainer Container;
    Container.TargetType = URPGTargetType_UseEventData::StaticClass();
    Container.TargetGameplayEffectClasses.Add(UGE_MeleeDamage::StaticClass());
    // The key must be the same tag that SendWeaponHit puts in its event, or HandleWeaponHit finds
    // no container to apply.
    EffectContainerMap.Add(ContentTag("Event.Montage.Shared.WeaponHit"), Container);
}

void UGA_MeleeAttack::BindReflection(TClassBinder<UGA_MeleeAttack>& Binder)
{
    Binder.Override(&ThisClass::K2_ActivateAbility, &ThisClass::HandleActivate);
    VM_PROPERTY(Binder, MontagePath, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(Binder, WeaponHitTime, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(Binder, Reach, EPropertyFlags::EditDefaultsOnly);
    // The task's delegates look these functions up by name, so they have to be registered here.
    VM_FUNCTION(Binder, HandleWeaponHit, EFunctionFlags::None, "EventTag", "EventData");
    VM_FUNCTION(Binder, HandleMontageEnded, EFunctionFlags::None, "EventTag", "EventData");
}

void UGA_MeleeAttack::HandleActivate()
{
    AActor* Avatar = GetAvatarActorFromActorInfo();
    UAnimMontage* Montage = LoadObject<UAnimMontage>(MontagePath);
    ShowContentMessage(FString::Printf("%s activated %s: plays %s", Avatar ? *Avatar->GetName() : "nobody",
                                       *GetClass()->GetName(), Montage ? *Montage->GetName() : "no montage"));
    // The task waits for the parent tag, which also lets through its child
    // Event.Montage.Shared.WeaponHit.
    URPGAbilityTask_PlayMontageAndWaitForEvent* Task =
        URPGAbilityTask_PlayMontageAndWaitForEvent::PlayMontageAndWaitForEvent(
            this, FName("MeleeAttack"), Montage, FGameplayTagContainer(ContentTag("Event.Montage.Shared")));
    // All delegates are bound before ReadyForActivation, since the task may report its end right
    // inside that call. All three endings share one handler.
    Task->EventReceived.AddDynamic(this, FName("HandleWeaponHit"));
    Task->OnCompleted.AddDynamic(this, FName("HandleMontageEnded"));
    Task->OnInterrupted.AddDynamic(this, FName("HandleMontageEnded"));
    Task->OnCancelled.AddDynamic(this, FName("HandleMontageEnded"));
    Task->ReadyForActivation();
    // If the task has already ended the ability, no timer is started, as nothing would be left to
    // clear it.
    if (Avatar && IsActive())
    {
        Avatar->GetWorldTimerManager().SetTimer(WeaponHitTimer, this, &ThisClass::SendWeaponHit, WeaponHitTime, false);
    }
}

ARPGCharacterBase* UGA_MeleeAttack::FindOpponentInReach() const
{
    const ARPGCharacterBase* Attacker = Cast<ARPGCharacterBase>(GetAvatarActorFromActorInfo());
    UWorld* World = Attacker ? Attacker->GetWorld() : nullptr;
    if (!World)
    {
        return nullptr;
    }
    ARPGCharacterBase* Nearest = nullptr;
    // Starting at Reach makes one comparison do both jobs. With a Reach of 200, opponents at 250,
    // 150 and 120 are passed over, taken and then replaced by the last. At equal distances the
    // later actor wins.
    float NearestDistance = Reach;
    for (AActor* Actor : World->GetActors())
    {
        ARPGCharacterBase* Other = Cast<ARPGCharacterBase>(Actor);
        // Comparing bIsPlayer leaves only the other side: players hit non-players and the reverse.
        // Characters without health are passed over, so a fallen one can't shield those behind it.
        if (!IsValid(Other) || Other == Attacker || Other->bIsPlayer == Attacker->bIsPlayer ||
            Other->GetHealth() <= 0.0f)
        {
            continue;
        }
        const float Distance = FVector::Dist(Other->GetActorLocation(), Attacker->GetActorLocation());
        if (Distance <= NearestDistance)
        {
            Nearest = Other;
            NearestDistance = Distance;
        }
    }
    return Nearest;
}

void UGA_MeleeAttack::SendWeaponHit()
{
    AActor* Avatar = GetAvatarActorFromActorInfo();
    // Looked up when the blow lands and not when the attack starts, so an opponent who has stepped
    // away by then is missed.
    ARPGCharacterBase* Target = FindOpponentInReach();
    if (!Avatar || !Target)
    {
        ShowContentMessage(FString::Printf("%s swings at nothing", *GetClass()->GetName()));
        return;
    }
    FGameplayEventData Payload;
    Payload.EventTag = ContentTag("Event.Montage.Shared.WeaponHit");
    Payload.Instigator = Avatar;
    Payload.Target = Target;
    ShowContentMessage(FString::Printf("AM_Attack hit event %s: the weapon reaches %s", *Payload.EventTag.ToString(),
                                       *Target->GetName()));
    // The event goes to the attacker, whose task is waiting for it; the opponent travels along as
    // the payload's Target.
    UAbilitySystemBlueprintLibrary::SendGameplayEventToActor(Avatar, Payload.EventTag, Payload);
}

void UGA_MeleeAttack::HandleWeaponHit(FGameplayTag EventTag, FGameplayEventData EventData)
{
    ApplyEffectContainer(EventTag, EventData, -1);
}

void UGA_MeleeAttack::HandleMontageEnded(FGameplayTag, FGameplayEventData)
{
    if (AActor* Avatar = GetAvatarActorFromActorInfo())
    {
        // An attack cut short before WeaponHitTime must not strike afterwards.
        Avatar->GetWorldTimerManager().ClearTimer(WeaponHitTimer);
    }
    ShowContentMessage(FString::Printf("%s ended with its montage", *GetClass()->GetName()));
    K2_EndAbility();
}
