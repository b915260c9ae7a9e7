/*
 * Records where an effect came from: instigator, causer, the instigator's ability system
 * component, source object, ability and an optional hit result. Memory for objects of this size
 * comes from a block pool, and derived types of another size use the global heap. Duplicate gives
 * the copy its own hit result, so the two contexts do not share one.
 */
#include "GameplayAbilities/GameplayEffectContext.h"

#include "EffectBlockPool.h"

#include "Engine/Collision/HitResult.h"
#include "Engine/GameFramework/Actor.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/AbilitySystemGlobals.h"
#include "GameplayAbilities/GameplayAbility.h"

// A derived type inherits this operator, and its objects may not fit the pool's blocks. operator
// delete repeats the same size test so that memory returns to where it came from; the two must
// change together.
void* FGameplayEffectContext::operator new(std::size_t Size)
{
    return Size == sizeof(FGameplayEffectContext) ? TEffectBlockPool<sizeof(FGameplayEffectContext)>::Allocate()
                                                  : ::operator new(Size);
}

void FGameplayEffectContext::operator delete(void* Memory, std::size_t Size)
{
    // The destructor is virtual, so Size is that of the object's own type.
    if (Size == sizeof(FGameplayEffectContext))
    {
        TEffectBlockPool<sizeof(FGameplayEffectContext)>::Free(Memory);
    }
    else
    {
        ::operator delete(Memory);
    }
}

FGameplayEffectContext::FGameplayEffectContext(AActor* InInstigator, AActor* InEffectCauser)
{
    AddInstigator(InInstigator, InEffectCauser);
}

void FGameplayEffectContext::AddInstigator(AActor* InInstigator, AActor* InEffectCauser)
{
    // The component is looked up here and stored, so a new instigator has to come through this
    // method to keep the two in step.
    Instigator = InInstigator;
    EffectCauser = InEffectCauser;
    // An instigator without the interface still has its component found, so its source captures work.
    InstigatorAbilitySystemComponent = UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(InInstigator, true);
}

AActor* FGameplayEffectContext::GetInstigator() const
{
    return Instigator.Get();
}

AActor* FGameplayEffectContext::GetEffectCauser() const
{
    return EffectCauser.Get();
}

AActor* FGameplayEffectContext::GetOriginalInstigator() const
{
    // No separate original is kept: this is the same actor that GetInstigator returns.
    return Instigator.Get();
}

UAbilitySystemComponent* FGameplayEffectContext::GetInstigatorAbilitySystemComponent() const
{
    return InstigatorAbilitySystemComponent.Get();
}

UAbilitySystemComponent* FGameplayEffectContext::GetOriginalInstigatorAbilitySystemComponent() const
{
    return InstigatorAbilitySystemComponent.Get();
}

void FGameplayEffectContext::AddSourceObject(const UObject* NewSourceObject)
{
    SourceObject = FWeakObjectPtr(NewSourceObject);
}

void FGameplayEffectContext::SetAbility(const UGameplayAbility* InGameplayAbility)
{
    // Null leaves the ability recorded earlier in place; it does not clear it.
    if (!InGameplayAbility)
    {
        return;
    }
    UGameplayAbility* Ability = const_cast<UGameplayAbility*>(InGameplayAbility);
    AbilityInstanceNotReplicated = Ability;
    // GetAbility returns this class default object, not the running instance. The level is read
    // from the instance now, so a later change to the ability's level does not show in the
    // context.
    AbilityCDO = Ability->GetClass()->GetDefaultObject<UGameplayAbility>();
    AbilityLevel = Ability->GetAbilityLevel();
}

const UGameplayAbility* FGameplayEffectContext::GetAbility() const
{
    return AbilityCDO.Get();
}

const UGameplayAbility* FGameplayEffectContext::GetAbilityInstance_NotReplicated() const
{
    return AbilityInstanceNotReplicated.Get();
}

void FGameplayEffectContext::AddHitResult(const FHitResult& InHitResult, bool bReset)
{
    // The first hit wins unless bReset is set. Replacing creates a new object and leaves the old
    // one unchanged for any context that still shares it.
    if (bReset || !HitResult.IsValid())
    {
        HitResult = MakeShared<FHitResult>(InHitResult);
    }
}

FGameplayEffectContext* FGameplayEffectContext::Duplicate() const
{
    FGameplayEffectContext* NewContext = new FGameplayEffectContext(*this);
    if (const FHitResult* Hit = GetHitResult())
    {
        // The copy already has a hit result, so without bReset the call would do nothing and both
        // contexts would keep sharing one object.
        NewContext->AddHitResult(*Hit, true);
    }
    return NewContext;
}
