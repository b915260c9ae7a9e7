#pragma once

#include "Characters/RPGNativeInputTags.h"
#include "Core/CoreTypes.h"

/**
 * What the test binary's start-up saw while it registered the native input tags (once per process, before any
 * test, as the asset manager does at program start).
 */
struct FInputTagsStartup
{
    bool bAllEmptyBefore = false;
    bool bManagerDoneBefore = true;
    int32 DoneCalls = 0;
    bool bAllSetWhenDone = false;
};
extern FInputTagsStartup GInputTagsStartup;

/** The ten fields in declared (registration) order. */
inline constexpr FGameplayTag FRPGNativeInputTags::*NativeInputTagFields[] = {
    &FRPGNativeInputTags::InputTag_Move,        &FRPGNativeInputTags::InputTag_Look_Mouse,
    &FRPGNativeInputTags::InputTag_Look_Stick,  &FRPGNativeInputTags::InputTag_Jump,
    &FRPGNativeInputTags::InputTag_Sprint,      &FRPGNativeInputTags::InputTag_Attack,
    &FRPGNativeInputTags::InputTag_HeavyAttack, &FRPGNativeInputTags::InputTag_Dodge,
    &FRPGNativeInputTags::InputTag_Menu_Pause,  &FRPGNativeInputTags::InputTag_Interact,
};
