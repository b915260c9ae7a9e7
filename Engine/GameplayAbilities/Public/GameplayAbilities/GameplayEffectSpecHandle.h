#pragma once

#include "Core/SharedPointer.h"
#include "CoreUObject/Registration.h"
#include "GameplayAbilities/GameplayEffectSpec.h"

/** A shared reference to an effect spec; copies share the spec. A default handle holds none. */
struct FGameplayEffectSpecHandle
{
    DECLARE_STRUCT(FGameplayEffectSpecHandle)

public:
    FGameplayEffectSpecHandle() = default;
    /** Takes ownership of DataPtr. */
    explicit FGameplayEffectSpecHandle(FGameplayEffectSpec* DataPtr)
        : Data(MakeShareable(DataPtr))
    {
    }

    bool IsValid() const { return Data.IsValid(); }
    void Clear() { Data.Reset(); }

    bool operator==(const FGameplayEffectSpecHandle& Other) const { return Data == Other.Data; }

    TSharedPtr<FGameplayEffectSpec> Data;
};
