#pragma once

#include "Items/RPGItem.h"

/** A potion: an item of type "Potion". */
class URPGPotionItem : public URPGItem
{
    DECLARE_CLASS(URPGPotionItem, URPGItem)

public:
    explicit URPGPotionItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
