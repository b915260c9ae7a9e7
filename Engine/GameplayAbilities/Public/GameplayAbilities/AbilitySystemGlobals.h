#pragma once

#include "CoreUObject/Registration.h"

class AActor;
class UAbilitySystemComponent;
struct FGameplayAbilityActorInfo;
struct FGameplayEffectContext;

/** Process-wide state and helpers of the ability system. */
class UAbilitySystemGlobals : public UObject
{
    DECLARE_CLASS(UAbilitySystemGlobals, UObject)

public:
    explicit UAbilitySystemGlobals(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The one instance, made on first use and kept in the root set. */
    static UAbilitySystemGlobals& Get();

    /** Prepares the ability system's global data; the game calls it once at start-up, later calls do nothing. */
    virtual void InitGlobalData();
    bool IsAbilitySystemGlobalsInitialized() const { return bInitialized; }

    /**
     * The ability system component of Actor: null for a null actor; the component the actor reports when it
     * implements IAbilitySystemInterface (no search, even when it reports none); otherwise, when LookForComponent,
     * the first UAbilitySystemComponent among its components; else null.
     */
    static UAbilitySystemComponent* GetAbilitySystemComponentFromActor(const AActor* Actor,
                                                                       bool LookForComponent = false);

    /** A new actor info for a component; the caller owns it. */
    virtual FGameplayAbilityActorInfo* AllocAbilityActorInfo() const;
    /** A new effect context; the caller owns it. */
    virtual FGameplayEffectContext* AllocGameplayEffectContext() const;

private:
    bool bInitialized = false;
};
