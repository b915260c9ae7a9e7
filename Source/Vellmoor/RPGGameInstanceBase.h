#pragma once

#include "Core/Map.h"
#include "Core/UnrealString.h"
#include "Core/Windows/WindowsSystemParameters.h"
#include "CoreUObject/MulticastDelegate.h"
#include "CoreUObject/PrimaryAssetId.h"
#include "Engine/GameFramework/GameInstance.h"
#include "RPGInventoryDelegates.h"
#include "RPGItemData.h"
#include "RPGItemSlot.h"

class URPGSaveGame;
class USaveGame;

/** A save game was loaded or created and is now current: the native counterpart of FOnSaveGameLoaded. */
using FNativeSaveGameLoadedEvent = TMulticastDelegate<void(URPGSaveGame*)>;

/**
 * The game's game instance: it owns the current save game, names its slot, loads or creates it with the default
 * inventory and writes it asynchronously, one write at a time with at most one waiting. Saving is off until
 * SetSavingEnabled(true); until then the slot is neither read nor written.
 *
 * It also switches off the Windows sticky-, toggle- and filter-keys short-cuts of the features that are off, from
 * the first construction of the class (its default object) until Shutdown, which writes the user's settings back.
 */
class URPGGameInstanceBase : public UGameInstance
{
    DECLARE_CLASS(URPGGameInstanceBase, UGameInstance)

public:
    explicit URPGGameInstanceBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Items every new save game starts with, and that a loaded one gets back when it lacks them. */
    TMap<FPrimaryAssetId, FRPGItemData> DefaultInventory;
    /** Slots per item type, numbered 0 to the count minus 1; a type that is absent has none. */
    TMap<FPrimaryAssetType, int32> ItemSlotsPerType;
    FString SaveSlot = "SaveGame";
    int32 SaveUserIndex = 0;

    /** Raised to script when a save game was loaded or created, before NativeSaveGameLoadedEvent. */
    FOnSaveGameLoaded OnSaveGameLoaded;
    /** The same moment for native listeners (newest binding first), after every script listener. */
    FNativeSaveGameLoadedEvent NativeSaveGameLoadedEvent;

    /** Adds the default items SaveGame lacks; with bRemoveExtra its held items are dropped first. Null: nothing. */
    void AddDefaultInventory(URPGSaveGame* SaveGame, bool bRemoveExtra);
    /** The save game in use; null before the first load or reset. */
    URPGSaveGame* GetCurrentSaveGame();
    void GetSaveSlotInfo(FString& SlotName, int32& UserIndex) const;
    /**
     * Makes SaveGameObject current when saving is enabled and it is a URPGSaveGame, else a fresh save game; adds
     * the default inventory and raises both loaded events. True when the given object was taken.
     */
    bool HandleSaveGameLoaded(USaveGame* SaveGameObject);
    /** Whether the slot names a configured type and a number below that type's slot count. */
    bool IsValidItemSlot(FRPGItemSlot ItemSlot) const;
    /** Loads the slot when saving is enabled and the slot exists, else creates; true when stored data was taken. */
    bool LoadOrCreateSaveGame();
    /** A fresh save game with exactly the default inventory; nothing is written. */
    void ResetSaveGame();
    /** Switches saving; a running write goes on, a waiting one is dropped at its completion when switched off. */
    void SetSavingEnabled(bool bEnabled);
    /**
     * Requests an asynchronous write of the current save game: starts one when none runs, else marks one as
     * waiting (requests merge). False, with nothing done, while saving is disabled.
     */
    bool WriteSaveGame();

    /** Script events raised by the player controller while the window is in the background, and once back. */
    void OnLostFocus();
    void OnReceivedFocus();

    /** true: writes the settings found at start-up back; false: switches off the short-cuts of features that are off.
     */
    void SetAccessibilityHotkeysEnabled(bool bEnabled);

    /** Restores the accessibility settings, then the engine's shut-down. */
    void Shutdown() override;

    static void BindReflection(TClassBinder<URPGGameInstanceBase>& Binder);

protected:
    /** Completion of the asynchronous write (game thread): serves the waiting request, if saving is still on. */
    virtual void OnAsyncSaveFinished(const FString& SlotName, const int32 UserIndex, bool bSuccess);

    URPGSaveGame* CurrentSaveGame = nullptr;
    bool bSavingEnabled = false;
    bool bCurrentlySaving = false;
    bool bPendingSaveRequested = false;

    /** The user's settings as the first construction in the process found them; shared by every subclass. */
    static Windows::STICKYKEYS StartupStickyKeys;
    static Windows::TOGGLEKEYS StartupToggleKeys;
    static Windows::FILTERKEYS StartupFilterKeys;
    /** Set by the first construction, so later ones keep the copies. */
    static bool bStartupAccessibilityCaptured;

private:
    void StartAsyncWrite();
    static void CaptureStartupAccessibilitySettings();
};
