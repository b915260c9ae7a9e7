#pragma once

#include "CoreUObject/WeakObjectPtr.h"

class AActor;
class APlayerController;
class UAbilitySystemComponent;
class UAnimInstance;
class UMovementComponent;
class USkeletalMeshComponent;

/**
 * The actors an ability system component works for: the owner (the actor that owns the component's state) and
 * the avatar (the actor in the world that acts), with the player controller and movement component found from
 * them. All references are weak. The component holds it through a shared pointer (AbilityActorInfo).
 */
struct FGameplayAbilityActorInfo
{
    virtual ~FGameplayAbilityActorInfo() = default;

    TWeakObjectPtr<AActor> OwnerActor;
    TWeakObjectPtr<AActor> AvatarActor;
    /** The owner when it is a player controller; else the player controller of the nearest pawn among the owner
     * and its owners; else none. */
    TWeakObjectPtr<APlayerController> PlayerController;
    TWeakObjectPtr<UAbilitySystemComponent> AbilitySystemComponent;
    /** The avatar's first movement component, if any. */
    TWeakObjectPtr<UMovementComponent> MovementComponent;
    /** The avatar's first skeletal mesh, if any. */
    TWeakObjectPtr<USkeletalMeshComponent> SkeletalMeshComponent;

    /** Fills every field from the owner, the avatar and the component. */
    virtual void InitFromActor(AActor* InOwnerActor, AActor* InAvatarActor,
                               UAbilitySystemComponent* InAbilitySystemComponent);
    /** Re-initialises with the same owner and a new avatar. */
    virtual void SetAvatarActor(AActor* InAvatarActor);
    virtual void ClearActorInfo();

    /** The animation instance of the avatar's skeletal mesh, or null. */
    UAnimInstance* GetAnimInstance() const;

    /** True when the owner acts with authority (every spawned actor of a standalone world). */
    bool IsNetAuthority() const;
    /** True when a local player controller drives the owner, or, without a player controller, on the authority. */
    bool IsLocallyControlled() const;
};
