#pragma once

#include "Core/HashCombine.h"
#include "Core/UnrealString.h"
#include "CoreUObject/ClassMacros.h"

/**
 * Names one timer of a timer manager. A handle stays valid after its timer fired or was cleared by someone else;
 * ask the timer manager whether the timer still exists. ClearTimer and a SetTimer that arms nothing invalidate it.
 */
struct FTimerHandle
{
    DECLARE_STRUCT(FTimerHandle)

    FTimerHandle() = default;

    bool IsValid() const { return Handle != 0; }
    void Invalidate() { Handle = 0; }

    bool operator==(const FTimerHandle& Other) const { return Handle == Other.Handle; }
    friend uint32 GetTypeHash(const FTimerHandle& InHandle) { return GetTypeHash(InHandle.Handle); }

    FString ToString() const { return FString::Printf("%llu", static_cast<unsigned long long>(Handle)); }

private:
    friend class FTimerManager;

    explicit FTimerHandle(uint64 InHandle)
        : Handle(InHandle)
    {
    }

    uint64 Handle = 0;
};
