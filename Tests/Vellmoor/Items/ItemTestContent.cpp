/*
 * Registers three content classes under /Game/Tests and lets the asset manager among them record,
 * in static members, how often it was started and whether the ability globals and the input tags
 * were ready when the initial scan ended.
 */
#include "ItemTestContent.h"

#include "CoreUObject/Registration.h"
#include "GameplayAbilities/AbilitySystemGlobals.h"
#include "GameplayTags/GameplayTagsManager.h"

IMPLEMENT_CONTENT_CLASS(UTestUntypedItem, "/Game/Tests")
IMPLEMENT_CONTENT_CLASS(UTestLoreAsset, "/Game/Tests")
IMPLEMENT_CONTENT_CLASS(UTestStartupAssetManager, "/Game/Tests")

int32 UTestStartupAssetManager::StartCalls = 0;
bool UTestStartupAssetManager::bGlobalsReadyAtScanEnd = false;
bool UTestStartupAssetManager::bInputTagsReadyAtScanEnd = false;

void UTestStartupAssetManager::StartInitialLoading()
{
    ++StartCalls;
    Super::StartInitialLoading();
}

void UTestStartupAssetManager::PostInitialAssetScan()
{
    bGlobalsReadyAtScanEnd = UAbilitySystemGlobals::Get().IsAbilitySystemGlobalsInitialized();
    // Passing false asks for no error on a missing tag; the returned tag is then invalid and is
    // recorded as not ready.
    bInputTagsReadyAtScanEnd = UGameplayTagsManager::Get().RequestGameplayTag(FName("InputTag.Move"), false).IsValid();
}
