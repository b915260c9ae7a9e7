#pragma once

#include "Core/Array.h"
#include "Core/SharedPointer.h"
#include "CoreUObject/Registration.h"
#include "GameplayAbilities/GameplayAbilityTargetData.h"

/**
 * A list of shared target data entries. Copies of a handle share the entries themselves (adding to one copy
 * does not add to another). The entries are not reflected: they hold no strong object references.
 */
struct FGameplayAbilityTargetDataHandle
{
    DECLARE_STRUCT(FGameplayAbilityTargetDataHandle)

public:
    FGameplayAbilityTargetDataHandle() = default;
    /** A handle of one entry; takes ownership of DataPtr. */
    explicit FGameplayAbilityTargetDataHandle(FGameplayAbilityTargetData* DataPtr) { Add(DataPtr); }

    TArray<TSharedPtr<FGameplayAbilityTargetData>> Data;

    void Clear() { Data.Reset(); }
    int32 Num() const { return Data.Num(); }
    /** True when Index names an entry that holds data. */
    bool IsValid(int32 Index) const { return Data.IsValidIndex(Index) && Data[Index].IsValid(); }
    /** The entry at Index, or null. */
    FGameplayAbilityTargetData* Get(int32 Index) const { return IsValid(Index) ? Data[Index].Get() : nullptr; }

    /** Appends an entry; takes ownership of DataPtr. */
    void Add(FGameplayAbilityTargetData* DataPtr);
    void Add(const TSharedPtr<FGameplayAbilityTargetData>& DataPtr) { Data.Add(DataPtr); }
    /** Appends the entries of OtherHandle, shared. */
    void Append(const FGameplayAbilityTargetDataHandle& OtherHandle) { Data.Append(OtherHandle.Data); }

    /** The same entries, in the same order. */
    bool operator==(const FGameplayAbilityTargetDataHandle& Other) const;
    bool operator!=(const FGameplayAbilityTargetDataHandle& Other) const { return !(*this == Other); }
};
