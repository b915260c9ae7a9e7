/*
 * Gathers the actors and components an ability needs, so that they are not searched for at each
 * use. InitFromActor fills the info, SetAvatarActor refills it for another avatar and
 * ClearActorInfo empties it. The queries check what they read, so an empty info answers null or
 * false.
 */
#include "GameplayAbilities/GameplayAbilityActorInfo.h"

#include "Engine/Animation/AnimInstance.h"
#include "Engine/Components/MovementComponent.h"
#include "Engine/Components/SkeletalMeshComponent.h"
#include "Engine/GameFramework/Actor.h"
#include "Engine/GameFramework/Pawn.h"
#include "Engine/GameFramework/PlayerController.h"
#include "GameplayAbilities/AbilitySystemComponent.h"

namespace
{
APlayerController* FindPlayerController(AActor* Owner)
{
    for (AActor* TestActor = Owner; TestActor; TestActor = TestActor->GetOwner())
    {
        if (APlayerController* Controller = Cast<APlayerController>(TestActor))
        {
            return Controller;
        }
        if (APawn* Pawn = Cast<APawn>(TestActor))
        {
            // A pawn settles the search: if its controller is not a player controller, the result
            // is null, even if the pawn's own owner would lead to one.
            return Cast<APlayerController>(Pawn->GetController());
        }
    }
    return nullptr;
}
} // namespace

void FGameplayAbilityActorInfo::InitFromActor(AActor* InOwnerActor, AActor* InAvatarActor,
                                              UAbilitySystemComponent* InAbilitySystemComponent)
{
    OwnerActor = InOwnerActor;
    AvatarActor = InAvatarActor;
    AbilitySystemComponent = InAbilitySystemComponent;
    // The controller is found from the owner, but movement and mesh come from the avatar, as the
    // two can be different actors.
    PlayerController = FindPlayerController(InOwnerActor);
    MovementComponent = InAvatarActor ? InAvatarActor->FindComponentByClass<UMovementComponent>() : nullptr;
    SkeletalMeshComponent = InAvatarActor ? InAvatarActor->FindComponentByClass<USkeletalMeshComponent>() : nullptr;
}

void FGameplayAbilityActorInfo::SetAvatarActor(AActor* InAvatarActor)
{
    // Runs the whole initialization again so that no component of the old avatar stays cached; a
    // null avatar leaves movement and mesh null.
    InitFromActor(OwnerActor.Get(), InAvatarActor, AbilitySystemComponent.Get());
}

void FGameplayAbilityActorInfo::ClearActorInfo()
{
    OwnerActor.Reset();
    AvatarActor.Reset();
    PlayerController.Reset();
    AbilitySystemComponent.Reset();
    MovementComponent.Reset();
    SkeletalMeshComponent.Reset();
}

UAnimInstance* FGameplayAbilityActorInfo::GetAnimInstance() const
{
    const USkeletalMeshComponent* Mesh = SkeletalMeshComponent.Get();
    return Mesh ? Mesh->GetAnimInstance() : nullptr;
}

bool FGameplayAbilityActorInfo::IsNetAuthority() const
{
    const AActor* Owner = OwnerActor.Get();
    return Owner && Owner->HasAuthority();
}

bool FGameplayAbilityActorInfo::IsLocallyControlled() const
{
    if (const APlayerController* Controller = PlayerController.Get())
    {
        return Controller->IsLocalController();
    }
    // Without a player controller, as for an AI pawn, the side with authority counts as the one in
    // control.
    return IsNetAuthority();
}
