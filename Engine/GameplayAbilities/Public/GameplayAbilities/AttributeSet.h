#pragma once

#include "CoreUObject/Registration.h"
#include "GameplayAbilities/GameplayAttribute.h"
#include "GameplayAbilities/GameplayAttributeData.h"

class AActor;
class UAbilitySystemComponent;
struct FGameplayEffectModCallbackData;

/**
 * A set of attributes: each reflected FGameplayAttributeData property of a subclass is one attribute. A set is a
 * subobject of the actor that owns the ability system component, which finds it there; effects change its values
 * only through that component, which calls the hooks below.
 */
class UAttributeSet : public UObject
{
    DECLARE_CLASS(UAttributeSet, UObject)

public:
    explicit UAttributeSet(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * Called before an attribute's current value changes to NewValue (by an active effect, a base change or a
     * recomputation); the set may change NewValue. The attribute still holds its old value here.
     */
    virtual void PreAttributeChange(const FGameplayAttribute& Attribute, float& NewValue);
    /** Called before an executed modifier changes a base value of this set; false skips that modifier. */
    virtual bool PreGameplayEffectExecute(FGameplayEffectModCallbackData& Data);
    /** Called after an executed modifier changed a base value of this set (and the current value followed). */
    virtual void PostGameplayEffectExecute(const FGameplayEffectModCallbackData& Data);

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    /** The actor this set belongs to (its outer), or null when its outer is not an actor. */
    AActor* GetOwningActor() const;
    /** The component the owning actor reports through IAbilitySystemInterface, or null. */
    UAbilitySystemComponent* GetOwningAbilitySystemComponent() const;
};
