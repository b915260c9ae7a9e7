#pragma once

#include "Core/UnrealString.h"
#include "CoreUObject/Registration.h"

/** Identifies one granted ability (one spec) on its ability system component. The default handle is invalid. */
struct FGameplayAbilitySpecHandle
{
    DECLARE_STRUCT(FGameplayAbilitySpecHandle)

public:
    FGameplayAbilitySpecHandle() = default;

    bool IsValid() const { return Handle != INDEX_NONE; }
    /** Gives this handle a value no other spec of the process has. */
    void GenerateNewHandle();

    bool operator==(const FGameplayAbilitySpecHandle& Other) const { return Handle == Other.Handle; }
    bool operator!=(const FGameplayAbilitySpecHandle& Other) const { return Handle != Other.Handle; }
    friend uint32 GetTypeHash(const FGameplayAbilitySpecHandle& Value) { return GetTypeHash(Value.Handle); }

    FString ToString() const { return IsValid() ? FString::FromInt(Handle) : FString("Invalid"); }

    static void BindReflection(TStructBinder<FGameplayAbilitySpecHandle>& B);

private:
    int32 Handle = INDEX_NONE;
};
