#pragma once

#include "CoreUObject/Registration.h"
#include "GameplayAbilities/GameplayEffectContext.h"

/**
 * A shared reference to an effect context: copies of a handle share (and change) the same context; Duplicate
 * makes an independent one. A default handle holds none; its accessors return null.
 */
struct FGameplayEffectContextHandle
{
    DECLARE_STRUCT(FGameplayEffectContextHandle)

public:
    FGameplayEffectContextHandle() = default;
    /** Takes ownership of DataPtr. */
    explicit FGameplayEffectContextHandle(FGameplayEffectContext* DataPtr);

    bool IsValid() const { return Data.IsValid(); }
    void Clear() { Data.Reset(); }
    FGameplayEffectContext* Get() const { return Data.Get(); }

    void AddInstigator(AActor* InInstigator, AActor* InEffectCauser);
    AActor* GetInstigator() const;
    AActor* GetEffectCauser() const;
    AActor* GetOriginalInstigator() const;
    UAbilitySystemComponent* GetInstigatorAbilitySystemComponent() const;
    UAbilitySystemComponent* GetOriginalInstigatorAbilitySystemComponent() const;
    void AddSourceObject(const UObject* NewSourceObject);
    UObject* GetSourceObject() const;
    void SetAbility(const UGameplayAbility* InGameplayAbility);
    const UGameplayAbility* GetAbility() const;
    const UGameplayAbility* GetAbilityInstance_NotReplicated() const;
    int32 GetAbilityLevel() const;
    void AddHitResult(const FHitResult& InHitResult, bool bReset = false);
    const FHitResult* GetHitResult() const;

    FGameplayEffectContextHandle Duplicate() const;

    bool operator==(const FGameplayEffectContextHandle& Other) const { return Data == Other.Data; }

private:
    TSharedPtr<FGameplayEffectContext> Data;
};
