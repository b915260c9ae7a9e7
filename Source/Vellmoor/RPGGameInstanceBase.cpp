/*
 * Owns the current save game and, for as long as the game runs, switches off the Windows
 * accessibility short-cuts. Loading and resetting both end in HandleSaveGameLoaded, which picks
 * the loaded or a fresh save, fills in the default inventory and tells the listeners. Writes are
 * asynchronous and run one at a time; a request made during a write is remembered and served when
 * that write completes. The constructor captures the user's accessibility settings before changing
 * them, and Shutdown puts them back.
 */
#include "RPGGameInstanceBase.h"

#include "CoreUObject/Casts.h"
#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "RPGSaveGame.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGGameInstanceBase, VELLMOOR_PACKAGE)

Windows::STICKYKEYS URPGGameInstanceBase::StartupStickyKeys = {sizeof(Windows::STICKYKEYS), 0};
// The first member is the structure's own size, which SystemParametersInfoW expects to find set.
Windows::TOGGLEKEYS URPGGameInstanceBase::StartupToggleKeys = {sizeof(Windows::TOGGLEKEYS), 0};
Windows::FILTERKEYS URPGGameInstanceBase::StartupFilterKeys = {sizeof(Windows::FILTERKEYS), 0, 0, 0, 0, 0};
bool URPGGameInstanceBase::bStartupAccessibilityCaptured = false;

namespace
{
// The ToggleKeys and FilterKeys flags use the same bit values as these SKF names, so one mask and
// one "on" test serve all three structures.
constexpr Windows::DWORD HotkeyBits = Windows::SKF_HOTKEYACTIVE | Windows::SKF_CONFIRMHOTKEY;

/** Switches off a feature's short-cut unless the feature is on; the stored copy is left as it is. */
template <typename T>
void DisableHotkeyUnlessOn(const T& Stored, Windows::UINT SetAction)
{
    T Local = Stored;
    if ((Local.dwFlags & Windows::SKF_STICKYKEYSON) != 0)
    {
        return;
    }
    // Clears two bits and keeps the rest: flags of 0x0E become 0x02.
    Local.dwFlags &= ~HotkeyBits;
    // The final 0 changes the running session without writing the setting to the user's profile.
    Windows::SystemParametersInfoW(SetAction, sizeof(T), &Local, 0);
}

template <typename T>
void Restore(const T& Stored, Windows::UINT SetAction)
{
    // The call takes a non-const pointer, so it is given a copy and the captured settings stay as
    // they were.
    T Local = Stored;
    Windows::SystemParametersInfoW(SetAction, sizeof(T), &Local, 0);
}
} // namespace

void URPGGameInstanceBase::BindReflection(TClassBinder<URPGGameInstanceBase>& B)
{
    constexpr EPropertyFlags EditableReadOnly = EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadOnlyAccess;
    VM_PROPERTY(B, DefaultInventory, EditableReadOnly);
    VM_PROPERTY(B, ItemSlotsPerType, EditableReadOnly);
    VM_PROPERTY(B, SaveSlot, EPropertyFlags::BlueprintReadWrite);
    VM_PROPERTY(B, SaveUserIndex, EPropertyFlags::BlueprintReadWrite);
    VM_PROPERTY(B, OnSaveGameLoaded, EPropertyFlags::BlueprintAssignable);
    VM_PROPERTY(B, CurrentSaveGame, EPropertyFlags::Protected | EPropertyFlags::Transient);
    VM_PROPERTY(B, bSavingEnabled, EPropertyFlags::Protected);
    VM_PROPERTY(B, bCurrentlySaving, EPropertyFlags::Protected);
    VM_PROPERTY(B, bPendingSaveRequested, EPropertyFlags::Protected);

    constexpr EFunctionFlags Callable = EFunctionFlags::BlueprintCallable | EFunctionFlags::Public;
    constexpr EFunctionFlags PureConst = Callable | EFunctionFlags::BlueprintPure | EFunctionFlags::Const;
    VM_FUNCTION(B, AddDefaultInventory, Callable, "SaveGame", "bRemoveExtra");
    VM_FUNCTION(B, GetCurrentSaveGame, Callable);
    VM_FUNCTION(B, GetSaveSlotInfo, PureConst, "SlotName", "UserIndex");
    VM_FUNCTION(B, HandleSaveGameLoaded, Callable, "SaveGameObject");
    VM_FUNCTION(B, IsValidItemSlot, PureConst, "ItemSlot");
    VM_FUNCTION(B, LoadOrCreateSaveGame, Callable);
    VM_FUNCTION(B, ResetSaveGame, Callable);
    VM_FUNCTION(B, SetSavingEnabled, Callable, "bEnabled");
    VM_FUNCTION(B, WriteSaveGame, Callable);
    VM_SCRIPT_EVENT(B, OnLostFocus, EFunctionFlags::Public);
    VM_SCRIPT_EVENT(B, OnReceivedFocus, EFunctionFlags::Public);
}

URPGGameInstanceBase::URPGGameInstanceBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // The flag is static, so the first instance alone captures. A later one would read settings
    // that the first has already changed, and the user's own would be lost.
    if (!bStartupAccessibilityCaptured)
    {
        CaptureStartupAccessibilitySettings();
    }
    SetAccessibilityHotkeysEnabled(false);
}

void URPGGameInstanceBase::AddDefaultInventory(URPGSaveGame* SaveGame, bool bRemoveExtra)
{
    if (!SaveGame)
    {
        return;
    }
    if (bRemoveExtra && SaveGame->InventoryData.Num() > 0)
    {
        SaveGame->InventoryData.Empty();
    }
    for (const auto& Pair : DefaultInventory)
    {
        // Items already present keep their saved data; just the missing ones are added, so an
        // older save also gains default items introduced since it was written.
        if (!SaveGame->InventoryData.Contains(Pair.Key))
        {
            SaveGame->InventoryData.Add(Pair.Key, Pair.Value);
        }
    }
}

URPGSaveGame* URPGGameInstanceBase::GetCurrentSaveGame()
{
    return CurrentSaveGame;
}

void URPGGameInstanceBase::GetSaveSlotInfo(FString& SlotName, int32& UserIndex) const
{
    SlotName = SaveSlot;
    UserIndex = SaveUserIndex;
}

bool URPGGameInstanceBase::HandleSaveGameLoaded(USaveGame* SaveGameObject)
{
    // While saving is disabled even a good save object is turned down, and a fresh one takes its
    // place.
    URPGSaveGame* Loaded = bSavingEnabled ? Cast<URPGSaveGame>(SaveGameObject) : nullptr;
    const bool bLoaded = Loaded != nullptr;
    CurrentSaveGame =
        bLoaded ? Loaded : Cast<URPGSaveGame>(UGameplayStatics::CreateSaveGameObject(URPGSaveGame::StaticClass()));
    // A loaded save keeps items beyond the defaults; a fresh one is reset to exactly the defaults.
    AddDefaultInventory(CurrentSaveGame, !bLoaded);
    // Sent after the inventory is filled, so listeners see a complete save. Both events also fire
    // for a fresh save, and the dynamic one goes first.
    OnSaveGameLoaded.Broadcast(CurrentSaveGame);
    NativeSaveGameLoadedEvent.Broadcast(CurrentSaveGame);
    return bLoaded;
}

bool URPGGameInstanceBase::IsValidItemSlot(FRPGItemSlot ItemSlot) const
{
    if (!ItemSlot.IsValid())
    {
        return false;
    }
    const int32* SlotCount = ItemSlotsPerType.Find(ItemSlot.ItemType);
    // A type without an entry in the map has no slots. With a count of 3, slot number 2 passes and
    // 3 does not.
    return SlotCount && ItemSlot.SlotNumber < *SlotCount;
}

bool URPGGameInstanceBase::LoadOrCreateSaveGame()
{
    USaveGame* Loaded = nullptr;
    if (UGameplayStatics::DoesSaveGameExist(SaveSlot, SaveUserIndex) && bSavingEnabled)
    {
        Loaded = Cast<URPGSaveGame>(UGameplayStatics::LoadGameFromSlot(SaveSlot, SaveUserIndex));
    }
    // No save in the slot, saving disabled and a failed load all arrive here as null and lead to a
    // fresh save and a false result.
    return HandleSaveGameLoaded(Loaded);
}

void URPGGameInstanceBase::ResetSaveGame()
{
    // Null makes the handler build a fresh save in memory; the slot on disk is not written by this
    // call.
    HandleSaveGameLoaded(nullptr);
}

void URPGGameInstanceBase::SetSavingEnabled(bool bEnabled)
{
    // Switching off does not stop a write that is already running, but a pending one is dropped
    // when that write completes.
    bSavingEnabled = bEnabled;
}

bool URPGGameInstanceBase::WriteSaveGame()
{
    if (!bSavingEnabled)
    {
        return false;
    }
    if (bCurrentlySaving)
    {
        // Requests are merged: three calls during one write lead to a single follow-up write. True
        // here means that the request was accepted, not that anything has been stored.
        bPendingSaveRequested = true;
        return true;
    }
    StartAsyncWrite();
    return true;
}

void URPGGameInstanceBase::StartAsyncWrite()
{
    // Set before the call: a completion that runs inside it must find the write running.
    bCurrentlySaving = true;
    UGameplayStatics::AsyncSaveGameToSlot(
        CurrentSaveGame, SaveSlot, SaveUserIndex,
        FAsyncSaveGameToSlotDelegate::CreateUObject(this, &URPGGameInstanceBase::OnAsyncSaveFinished));
}

void URPGGameInstanceBase::OnAsyncSaveFinished(const FString&, const int32, bool)
{
    // Read before the flags are cleared, and saving is checked again because it may have been
    // disabled during the write.
    const bool bServePending = bPendingSaveRequested && bSavingEnabled;
    bCurrentlySaving = false;
    bPendingSaveRequested = false;
    if (bServePending)
    {
        // Writes CurrentSaveGame as it is at this moment, so it covers every change made since the
        // requests came in. It has to follow the resets above, as it sets bCurrentlySaving again.
        StartAsyncWrite();
    }
}

void URPGGameInstanceBase::OnLostFocus()
{
    VM_RAISE_EVENT(OnLostFocus);
}

void URPGGameInstanceBase::OnReceivedFocus()
{
    VM_RAISE_EVENT(OnReceivedFocus);
}

void URPGGameInstanceBase::CaptureStartupAccessibilitySettings()
{
    bStartupAccessibilityCaptured = true;
    Windows::SystemParametersInfoW(Windows::SPI_GETSTICKYKEYS, sizeof(Windows::STICKYKEYS), &StartupStickyKeys, 0);
    Windows::SystemParametersInfoW(Windows::SPI_GETTOGGLEKEYS, sizeof(Windows::TOGGLEKEYS), &StartupToggleKeys, 0);
    Windows::SystemParametersInfoW(Windows::SPI_GETFILTERKEYS, sizeof(Windows::FILTERKEYS), &StartupFilterKeys, 0);
}

void URPGGameInstanceBase::SetAccessibilityHotkeysEnabled(bool bEnabled)
{
    if (bEnabled)
    {
        Restore(StartupStickyKeys, Windows::SPI_SETSTICKYKEYS);
        Restore(StartupToggleKeys, Windows::SPI_SETTOGGLEKEYS);
        Restore(StartupFilterKeys, Windows::SPI_SETFILTERKEYS);
        return;
    }
    // Each call starts from the captured settings, so repeating it gives the same result.
    DisableHotkeyUnlessOn(StartupStickyKeys, Windows::SPI_SETSTICKYKEYS);
    DisableHotkeyUnlessOn(StartupToggleKeys, Windows::SPI_SETTOGGLEKEYS);
    DisableHotkeyUnlessOn(StartupFilterKeys, Windows::SPI_SETFILTERKEYS);
}

void URPGGameInstanceBase::Shutdown()
{
    // The short-cut settings apply to the whole Windows session and not just to the game, so they
    // have to be given back before it ends.
    SetAccessibilityHotkeysEnabled(true);
    Super::Shutdown();
}
