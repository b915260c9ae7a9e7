#pragma once

#include "RPGGameInstanceBase.h"

/**
 * Content's game instance: the player starts with a sword and three health potions, one weapon slot and one potion
 * slot. At start it switches saving on and loads the save game (or creates one); it reports the load and every
 * finished write on screen.
 */
class UBP_GameInstance : public URPGGameInstanceBase
{
    DECLARE_CLASS(UBP_GameInstance, URPGGameInstanceBase)

public:
    explicit UBP_GameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    void Init() override;

    void ReportSaveGameLoaded(URPGSaveGame* SaveGame);

    static void BindReflection(TClassBinder<UBP_GameInstance>& Binder);

protected:
    void OnAsyncSaveFinished(const FString& SlotName, const int32 UserIndex, bool bSuccess) override;
};
