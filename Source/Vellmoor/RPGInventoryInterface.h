#pragma once

#include "CoreUObject/Interface.h"

/** The reflected side of the inventory as a character sees it. */
class URPGInventoryInterface : public UInterface
{
    DECLARE_CLASS(URPGInventoryInterface, UInterface)
};

/** The inventory as a character sees it; the player controller implements it. */
class IRPGInventoryInterface
{
public:
    using UClassType = URPGInventoryInterface;
    virtual ~IRPGInventoryInterface() = default;
};
