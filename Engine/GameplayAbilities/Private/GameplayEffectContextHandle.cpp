/*
 * Wraps a shared effect context so that callers need not test for a missing one. Each call is
 * forwarded to the context when the handle is valid; otherwise setters do nothing and getters
 * return null, or 1 for the ability level. Copies of a handle refer to the same context, so a
 * change made through one shows through the others. Duplicate is the way to get an independent
 * context.
 */
#include "GameplayAbilities/GameplayEffectContextHandle.h"

#include "EffectBlockPool.h"

#include <memory>

// The handle takes ownership of DataPtr, which must come from new and have no other owner. The
// default deleter uses the context's own operator delete, which returns its block to the context
// pool, while the allocator passed last serves only the shared count.
FGameplayEffectContextHandle::FGameplayEffectContextHandle(FGameplayEffectContext* DataPtr)
    // The shared count is made with every effect's context, like the context itself: it reuses freed memory too.
    : Data(std::shared_ptr<FGameplayEffectContext>(DataPtr, std::default_delete<FGameplayEffectContext>(),
                                                   TEffectPoolAllocator<FGameplayEffectContext>()))
{
}

void FGameplayEffectContextHandle::AddInstigator(AActor* InInstigator, AActor* InEffectCauser)
{
    if (IsValid())
    {
        Data->AddInstigator(InInstigator, InEffectCauser);
    }
}

AActor* FGameplayEffectContextHandle::GetInstigator() const
{
    return IsValid() ? Data->GetInstigator() : nullptr;
}

AActor* FGameplayEffectContextHandle::GetEffectCauser() const
{
    return IsValid() ? Data->GetEffectCauser() : nullptr;
}

AActor* FGameplayEffectContextHandle::GetOriginalInstigator() const
{
    return IsValid() ? Data->GetOriginalInstigator() : nullptr;
}

UAbilitySystemComponent* FGameplayEffectContextHandle::GetInstigatorAbilitySystemComponent() const
{
    return IsValid() ? Data->GetInstigatorAbilitySystemComponent() : nullptr;
}

UAbilitySystemComponent* FGameplayEffectContextHandle::GetOriginalInstigatorAbilitySystemComponent() const
{
    return IsValid() ? Data->GetOriginalInstigatorAbilitySystemComponent() : nullptr;
}

void FGameplayEffectContextHandle::AddSourceObject(const UObject* NewSourceObject)
{
    if (IsValid())
    {
        Data->AddSourceObject(NewSourceObject);
    }
}

UObject* FGameplayEffectContextHandle::GetSourceObject() const
{
    return IsValid() ? Data->GetSourceObject() : nullptr;
}

void FGameplayEffectContextHandle::SetAbility(const UGameplayAbility* InGameplayAbility)
{
    if (IsValid())
    {
        Data->SetAbility(InGameplayAbility);
    }
}

const UGameplayAbility* FGameplayEffectContextHandle::GetAbility() const
{
    return IsValid() ? Data->GetAbility() : nullptr;
}

const UGameplayAbility* FGameplayEffectContextHandle::GetAbilityInstance_NotReplicated() const
{
    return IsValid() ? Data->GetAbilityInstance_NotReplicated() : nullptr;
}

int32 FGameplayEffectContextHandle::GetAbilityLevel() const
{
    // An empty handle reports level 1, not 0, so a caller that scales by level still gets a usable
    // one.
    return IsValid() ? Data->GetAbilityLevel() : 1;
}

void FGameplayEffectContextHandle::AddHitResult(const FHitResult& InHitResult, bool bReset)
{
    if (IsValid())
    {
        Data->AddHitResult(InHitResult, bReset);
    }
}

const FHitResult* FGameplayEffectContextHandle::GetHitResult() const
{
    return IsValid() ? Data->GetHitResult() : nullptr;
}

FGameplayEffectContextHandle FGameplayEffectContextHandle::Duplicate() const
{
    // Passing the new context straight to a handle gives it an owner at once. Duplicating an empty
    // handle gives another empty handle, not a blank context.
    return IsValid() ? FGameplayEffectContextHandle(Data->Duplicate()) : FGameplayEffectContextHandle();
}

IMPLEMENT_STRUCT(FGameplayEffectContextHandle, "/Script/GameplayAbilities")
