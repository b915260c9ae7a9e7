#pragma once

#include "CoreUObject/Registration.h"

/**
 * Identifies one active effect on one ability system component. An instant effect leaves no active effect: its
 * handle is not valid, but WasSuccessfullyApplied tells that it executed.
 */
struct FActiveGameplayEffectHandle
{
    DECLARE_STRUCT(FActiveGameplayEffectHandle)

public:
    FActiveGameplayEffectHandle() = default;
    explicit FActiveGameplayEffectHandle(int32 InHandle)
        : Handle(InHandle)
        , bPassedFiltersAndWasExecuted(true)
    {
    }

    /** A handle no other active effect of the process shares. */
    static FActiveGameplayEffectHandle GenerateNewHandle();
    /** The handle returned for an instant effect that executed. */
    static FActiveGameplayEffectHandle MakeExecuted();

    bool IsValid() const { return Handle != INDEX_NONE; }
    bool WasSuccessfullyApplied() const { return bPassedFiltersAndWasExecuted; }
    void Invalidate() { Handle = INDEX_NONE; }

    bool operator==(const FActiveGameplayEffectHandle& Other) const { return Handle == Other.Handle; }
    bool operator!=(const FActiveGameplayEffectHandle& Other) const { return Handle != Other.Handle; }
    friend uint32 GetTypeHash(const FActiveGameplayEffectHandle& Value) { return GetTypeHash(Value.Handle); }

    FString ToString() const { return FString::FromInt(Handle); }

private:
    int32 Handle = INDEX_NONE;
    bool bPassedFiltersAndWasExecuted = false;
};
