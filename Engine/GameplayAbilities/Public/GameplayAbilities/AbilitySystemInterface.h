#pragma once

#include "CoreUObject/Interface.h"

class UAbilitySystemComponent;

/** The reflected side of IAbilitySystemInterface. */
class UAbilitySystemInterface : public UInterface
{
    DECLARE_CLASS(UAbilitySystemInterface, UInterface)
};

/** Implemented by actors that own an ability system component, so the ability system finds it without a search. */
class IAbilitySystemInterface
{
public:
    using UClassType = UAbilitySystemInterface;
    virtual ~IAbilitySystemInterface() = default;

    /** The actor's component; may be null. */
    virtual UAbilitySystemComponent* GetAbilitySystemComponent() const = 0;
};
