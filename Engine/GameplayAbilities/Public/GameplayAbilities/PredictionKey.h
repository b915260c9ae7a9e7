#pragma once

#include "CoreUObject/Registration.h"

/**
 * The key of a client-predicted action. The runtime has no networking, so every key is the empty key; the type
 * keeps the engine's signatures.
 */
struct FPredictionKey
{
    DECLARE_STRUCT(FPredictionKey)

public:
    bool IsValidKey() const { return false; }
    bool operator==(const FPredictionKey&) const { return true; }
};
