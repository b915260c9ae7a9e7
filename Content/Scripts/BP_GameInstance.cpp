/*
 * Sets the starting inventory and slot counts in the constructor, then uses them at Init, when the
 * save game is loaded or created. Loading and saving are done by the base class, which reports
 * back through the OnSaveGameLoaded delegate and OnAsyncSaveFinished; both only show messages
 * here.
 */
#include "BP_GameInstance.h"

#include "ContentMessages.h"
#include "CoreUObject/Registration.h"
#include "RPGAssetManager.h"

IMPLEMENT_CONTENT_CLASS(UBP_GameInstance, "/Game/Scripts")

UBP_GameInstance::UBP_GameInstance(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    DefaultInventory.Add(FPrimaryAssetId(URPGAssetManager::WeaponAssetType, FName("Weapon_Sword")), FRPGItemData(1, 1));
    DefaultInventory.Add(FPrimaryAssetId(URPGAssetManager::PotionAssetType, FName("Potion_Health")),
                         FRPGItemData(3, 1));
    ItemSlotsPerType.Add(URPGAssetManager::WeaponAssetType, 1);
    ItemSlotsPerType.Add(URPGAssetManager::PotionAssetType, 1);
}

void UBP_GameInstance::BindReflection(TClassBinder<UBP_GameInstance>& Binder)
{
    // The delegate in Init finds this function by name, so it must be registered under the same
    // one.
    VM_FUNCTION(Binder, ReportSaveGameLoaded, EFunctionFlags::None, "SaveGame");
}

void UBP_GameInstance::Init()
{
    Super::Init();
    SetSavingEnabled(true);
    // Bound before the load below, so a broadcast made during the load already reaches the
    // handler.
    OnSaveGameLoaded.AddDynamic(this, FName("ReportSaveGameLoaded"));
    const bool bLoaded = LoadOrCreateSaveGame();
    ShowContentMessage(bLoaded ? FString::Printf("Save game loaded from slot \"%s\"", *SaveSlot)
                               : FString::Printf("No save game in slot \"%s\": started a new one", *SaveSlot),
                       FColor::Green);
}

void UBP_GameInstance::ReportSaveGameLoaded(URPGSaveGame*)
{
    ShowContentMessage("OnSaveGameLoaded: the save game is current", FColor::Green);
}

void UBP_GameInstance::OnAsyncSaveFinished(const FString& SlotName, const int32 UserIndex, bool bSuccess)
{
    ShowContentMessage(bSuccess ? FString::Printf("Saved the game to slot \"%s\"", *SlotName)
                                : FString::Printf("Saving to slot \"%s\" failed", *SlotName),
                       bSuccess ? FColor::Green : FColor::Red);
    // The message comes first; the base class still has to hear of every finished save, failed
    // ones included.
    Super::OnAsyncSaveFinished(SlotName, UserIndex, bSuccess);
}
