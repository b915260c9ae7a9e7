#pragma once

#include "Core/SharedPointer.h"
#include "CoreUObject/WeakObjectPtr.h"

#include <cstddef>

class AActor;
class UAbilitySystemComponent;
class UGameplayAbility;
class UObject;
struct FHitResult;

/**
 * Who and what caused an effect: the instigator (the actor that owns the instigating component), the effect
 * causer (the avatar, a weapon or projectile), an optional source object and hit. Actors and objects are held
 * weakly. Shared by the specs made from it through FGameplayEffectContextHandle.
 */
struct FGameplayEffectContext
{
    FGameplayEffectContext() = default;
    FGameplayEffectContext(AActor* InInstigator, AActor* InEffectCauser);
    virtual ~FGameplayEffectContext() = default;

    /** A context is made for every effect: contexts of this type reuse freed memory (subclasses use the heap). */
    static void* operator new(std::size_t Size);
    static void operator delete(void* Memory, std::size_t Size);

    /** Sets instigator and causer and looks up the instigator's ability system component. */
    virtual void AddInstigator(AActor* InInstigator, AActor* InEffectCauser);
    AActor* GetInstigator() const;
    AActor* GetEffectCauser() const;
    AActor* GetOriginalInstigator() const;
    UAbilitySystemComponent* GetInstigatorAbilitySystemComponent() const;
    /** The component of the instigator that began the chain of effects; this context type starts every chain. */
    UAbilitySystemComponent* GetOriginalInstigatorAbilitySystemComponent() const;

    void AddSourceObject(const UObject* NewSourceObject);
    UObject* GetSourceObject() const { return SourceObject.Get(); }

    /** Records the ability that made the effect: its class default object, the instance and its level. */
    virtual void SetAbility(const UGameplayAbility* InGameplayAbility);
    /** The class default object of the ability that made the effect, or null. */
    const UGameplayAbility* GetAbility() const;
    /** The ability object that made the effect (the class default object for a non-instanced ability), or null. */
    const UGameplayAbility* GetAbilityInstance_NotReplicated() const;
    /** The level of the ability that made the effect; 1 without one. */
    int32 GetAbilityLevel() const { return AbilityLevel; }

    /** Keeps a copy of InHitResult; an existing hit is kept unless bReset. */
    void AddHitResult(const FHitResult& InHitResult, bool bReset = false);
    /** The hit, or null when none was added. */
    const FHitResult* GetHitResult() const { return HitResult.Get(); }

    /** A new context with the same values and its own copy of the hit. */
    virtual FGameplayEffectContext* Duplicate() const;

private:
    TWeakObjectPtr<AActor> Instigator;
    TWeakObjectPtr<AActor> EffectCauser;
    TWeakObjectPtr<UAbilitySystemComponent> InstigatorAbilitySystemComponent;
    FWeakObjectPtr SourceObject;
    TWeakObjectPtr<UGameplayAbility> AbilityCDO;
    TWeakObjectPtr<UGameplayAbility> AbilityInstanceNotReplicated;
    int32 AbilityLevel = 1;
    TSharedPtr<FHitResult> HitResult;
};
