#pragma once

#include "Items/RPGItem.h"

/** A token: an item of type "Token"; tokens have no count limit by default, so they are consumable. */
class URPGTokenItem : public URPGItem
{
    DECLARE_CLASS(URPGTokenItem, URPGItem)

public:
    explicit URPGTokenItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
