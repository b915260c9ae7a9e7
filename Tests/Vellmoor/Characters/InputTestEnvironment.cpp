/*
 * Brings the process to the state the tests expect, once and before the first of them, and notes
 * in GInputTagsStartup what the tag table and the manager looked like before and at the end of
 * registration.
 */
#include "InputTestEnvironment.h"

#include "Characters/RPGNativeInputTags.h"
#include "Core/Config.h"
#include "Core/Paths.h"
#include "CoreUObject/Registration.h"
#include "GameplayTags/GameplayTagsManager.h"

#include <gtest/gtest.h>

namespace
{
// Passing false asks whether all fields are empty, which is not the opposite of passing true: a
// half-filled table fails both.
bool AllTagsSet(const FRPGNativeInputTags& Tags, bool bSet)
{
    for (FGameplayTag FRPGNativeInputTags::*Field : NativeInputTagFields)
    {
        if ((Tags.*Field).IsValid() != bSet)
        {
            return false;
        }
    }
    return true;
}

/** Start-up as the program runs it: types registered, project config loaded, then the native input tags. */
class FInputTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ProcessNewlyLoadedUObjects();
        GConfig->LoadProjectConfig(FPaths::ProjectConfigDir());

        FInputTagsStartup& Startup = GInputTagsStartup;
        Startup.bAllEmptyBefore = AllTagsSet(FRPGNativeInputTags::Get(), false);
        UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
        Startup.bManagerDoneBefore = Manager.IsDoneAddingNativeTags();
        // Has to be added before InitializeNativeInputTags runs, or the call would be missed.
        // Counting the calls lets a test tell one from several.
        Manager.OnDoneAddingNativeTagsDelegate.AddLambda(
            []
            {
                ++GInputTagsStartup.DoneCalls;
                GInputTagsStartup.bAllSetWhenDone = AllTagsSet(FRPGNativeInputTags::Get(), true);
            });
        FRPGNativeInputTags::InitializeNativeInputTags();
    }
};

::testing::Environment* const GEnvironment = ::testing::AddGlobalTestEnvironment(new FInputTestEnvironment);
} // namespace

FInputTagsStartup GInputTagsStartup;
