#pragma once

#include "Items/RPGItem.h"

/** A skill: an item of type "Skill". */
class URPGSkillItem : public URPGItem
{
    DECLARE_CLASS(URPGSkillItem, URPGItem)

public:
    explicit URPGSkillItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
