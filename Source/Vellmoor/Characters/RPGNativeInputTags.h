#pragma once

#include "GameplayTags/GameplayTag.h"

/**
 * The ten native gameplay tags that name the player's input intents. One instance exists (Get); its fields are
 * the empty tag until InitializeNativeInputTags has registered them at start-up, and never change after.
 */
struct FRPGNativeInputTags
{
public:
    static const FRPGNativeInputTags& Get() { return NativeInputTags; }

    /**
     * Registers the ten tags with the gameplay tags manager (made on demand), in field order, then tells the
     * manager that native tags are done. Called once, during the asset manager's initial loading.
     */
    static void InitializeNativeInputTags();

    FGameplayTag InputTag_Move;
    FGameplayTag InputTag_Look_Mouse;
    FGameplayTag InputTag_Look_Stick;
    FGameplayTag InputTag_Jump;
    FGameplayTag InputTag_Sprint;
    FGameplayTag InputTag_Attack;
    FGameplayTag InputTag_HeavyAttack;
    FGameplayTag InputTag_Dodge;
    FGameplayTag InputTag_Menu_Pause;
    FGameplayTag InputTag_Interact;

protected:
    /** Registers TagName with the comment "(Native) " + TagComment (a null comment adds nothing) into OutTag. */
    void AddNativeInputTag(FGameplayTag& OutTag, const char* TagName, const char* TagComment);

private:
    static FRPGNativeInputTags NativeInputTags;
};
