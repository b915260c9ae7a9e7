#pragma once

#include "RPGPlayerControllerBase.h"

/**
 * Content's player controller: the arena cheats as its cheat class; it reports the inventory on screen when it is
 * loaded and when it changes, and fills the empty slots after every load.
 */
class ABP_PlayerController : public ARPGPlayerControllerBase
{
    DECLARE_CLASS(ABP_PlayerController, ARPGPlayerControllerBase)

public:
    explicit ABP_PlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    void BeginPlay() override;

    void HandleInventoryLoaded();
    void ReportItemChanged(bool bAdded, URPGItem* Item);
    void ReportSlotChanged(FRPGItemSlot ItemSlot, URPGItem* Item);

    static void BindReflection(TClassBinder<ABP_PlayerController>& Binder);

private:
    FString DescribeInventory() const;
};
