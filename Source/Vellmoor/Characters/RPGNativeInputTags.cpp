/*
 * Registers the player's input tags and keeps the results in the one static instance that Get
 * hands out. InitializeNativeInputTags passes each of that instance's fields by reference to
 * AddNativeInputTag, which fills it with the tag the manager returns, and then closes native
 * registration. A new tag therefore needs a field in the struct and a line here before the closing
 * call.
 */
#include "Characters/RPGNativeInputTags.h"

#include "GameplayTags/GameplayTagsManager.h"

FRPGNativeInputTags FRPGNativeInputTags::NativeInputTags;

void FRPGNativeInputTags::InitializeNativeInputTags()
{
    UGameplayTagsManager& Manager = UGameplayTagsManager::Get();

    NativeInputTags.AddNativeInputTag(NativeInputTags.InputTag_Move, "InputTag.Move", "Move input.");
    NativeInputTags.AddNativeInputTag(NativeInputTags.InputTag_Look_Mouse, "InputTag.Look.Mouse",
                                      "Look (mouse) input.");
    NativeInputTags.AddNativeInputTag(NativeInputTags.InputTag_Look_Stick, "InputTag.Look.Stick",
                                      "Look (stick) input.");
    NativeInputTags.AddNativeInputTag(NativeInputTags.InputTag_Jump, "InputTag.Jump", "Jump input");
    NativeInputTags.AddNativeInputTag(NativeInputTags.InputTag_Sprint, "InputTag.Sprint", "Sprint input");
    NativeInputTags.AddNativeInputTag(NativeInputTags.InputTag_Attack, "InputTag.Attack", "Attack input.");
    NativeInputTags.AddNativeInputTag(NativeInputTags.InputTag_HeavyAttack, "InputTag.HeavyAttack",
                                      "HeavyAttack input.");
    NativeInputTags.AddNativeInputTag(NativeInputTags.InputTag_Dodge, "InputTag.Dodge", "Dodge input");
    NativeInputTags.AddNativeInputTag(NativeInputTags.InputTag_Menu_Pause, "InputTag.Menu.Pause", "Menu Pause input.");
    NativeInputTags.AddNativeInputTag(NativeInputTags.InputTag_Interact, "InputTag.Interact", "Interact input.");

    // Has to stay last: it tells the manager that the native set is complete, so further
    // registrations belong above it.
    Manager.DoneAddingNativeTags();
}

void FRPGNativeInputTags::AddNativeInputTag(FGameplayTag& OutTag, const char* TagName, const char* TagComment)
{
    // For example, "Move input." is stored as "(Native) Move input.".
    const FString Comment = FString("(Native) ") + FString(TagComment ? TagComment : "");
    OutTag = UGameplayTagsManager::Get().AddNativeGameplayTag(FName(TagName ? TagName : ""), Comment);
}
