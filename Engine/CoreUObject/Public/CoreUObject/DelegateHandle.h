#pragma once

#include "Core/HashCombine.h"

/** Identifies one binding of a multicast delegate, for removing it later. */
class FDelegateHandle
{
public:
    FDelegateHandle() = default;

    /** A handle that no other binding shares. */
    static FDelegateHandle GenerateNewHandle();

    bool IsValid() const { return Id != 0; }
    void Reset() { Id = 0; }

    bool operator==(const FDelegateHandle& Other) const { return Id == Other.Id; }
    friend uint32 GetTypeHash(const FDelegateHandle& Handle) { return GetTypeHash(Handle.Id); }

private:
    uint64 Id = 0;
};
