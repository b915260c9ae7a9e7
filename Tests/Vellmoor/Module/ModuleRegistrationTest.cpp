/*
 * Checks what the game module has registered without any engine being started: the project name,
 * the module's entry in the module manager, and the classes, structs and delegate signatures in
 * its script package. The suite registers the loaded types once, and the cases then look objects
 * up by path or name and compare them with what the C++ accessors return.
 */
#include "Abilities/RPGAttributeSet.h"
#include "Abilities/RPGPlayMontageAndWaitForEventDelegate.h"
#include "Characters/RPGCharacterBase.h"
#include "Core/App.h"
#include "Core/ModuleManager.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/Function.h"
#include "CoreUObject/Package.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/ScriptStruct.h"
#include "CoreUObject/UObjectGlobals.h"
#include "RPGFocusDelegates.h"
#include "RPGInventoryDelegates.h"
#include "RPGItemData.h"
#include "RPGItemSlot.h"

#include <gtest/gtest.h>

namespace
{
class ModuleRegistration : public ::testing::Test
{
protected:
    // Once for the suite is enough, because the cases only read the registered types.
    static void SetUpTestSuite() { ProcessNewlyLoadedUObjects(); }
};

TEST_F(ModuleRegistration, GameNameIsSetBeforeTheEngineStarts)
{
    // Static initialisation of the game module set it; nothing in this test started an engine.
    EXPECT_EQ(FApp::GetProjectName().ToStdString(), "Vellmoor");
}

TEST_F(ModuleRegistration, ModuleIsStaticallyLinkedAsADefaultGameModule)
{
    // An unknown module ends the test here, before LoadModule is asked for it.
    ASSERT_TRUE(FModuleManager::Get().IsStaticallyLinked("Vellmoor"));
    IModuleInterface* Module = FModuleManager::Get().LoadModule("Vellmoor");
    ASSERT_NE(Module, nullptr);
    EXPECT_TRUE(Module->IsGameModule());
    EXPECT_TRUE(Module->SupportsDynamicReloading());
    EXPECT_TRUE(Module->SupportsAutomaticShutdown());
}

TEST_F(ModuleRegistration, PackageIsCompiledInAndRecordsItsDelegateSignatures)
{
    UPackage* Package = FindObject<UPackage>("/Script/Vellmoor");
    ASSERT_NE(Package, nullptr);
    // The comparison is for equality, so any further flag on the package fails it too.
    EXPECT_EQ(Package->GetPackageFlags(), EPackageFlags::CompiledIn);
    TArray<FString> Names;
    for (UFunction* Signature : Package->GetDelegateSignatures())
    {
        Names.Add(Signature->GetName());
        EXPECT_TRUE(Signature->HasAllFunctionFlags(EFunctionFlags::MulticastDelegate | EFunctionFlags::Public |
                                                   EFunctionFlags::Delegate));
    }
    // The count and the seven names belong together: seven entries that include seven different
    // names leave no room for a duplicate or an unlisted signature. A delegate added to the module
    // has to change both.
    EXPECT_EQ(Names.Num(), 7);
    for (const char* Expected : {"RPGPlayMontageAndWaitForEventDelegate__DelegateSignature",
                                 "OnInventoryItemChanged__DelegateSignature", "OnSlottedItemChanged__DelegateSignature",
                                 "OnInventoryLoaded__DelegateSignature", "OnSaveGameLoaded__DelegateSignature",
                                 "LostFocusSignature__DelegateSignature", "GainedFocusSignature__DelegateSignature"})
    {
        EXPECT_TRUE(Names.Contains(Expected)) << Expected;
    }
}

// The lambdas in the table capture nothing, so they convert to this plain function pointer. Each
// casts its result to UObject*, which lets classes, structs and signature functions share one
// table.
struct FRegisteredName
{
    const char* Path;
    UObject* (*Expected)();
};

TEST_F(ModuleRegistration, TypesAreRegisteredInThePackageUnderTheirNames)
{
    const FRegisteredName Cases[] = {
        {"/Script/Vellmoor.RPGCharacterBase", [] { return static_cast<UObject*>(ARPGCharacterBase::StaticClass()); }},
        {"/Script/Vellmoor.RPGAttributeSet", [] { return static_cast<UObject*>(URPGAttributeSet::StaticClass()); }},
        {"/Script/Vellmoor.RPGItemSlot", [] { return static_cast<UObject*>(FRPGItemSlot::StaticStruct()); }},
        {"/Script/Vellmoor.RPGItemData", [] { return static_cast<UObject*>(FRPGItemData::StaticStruct()); }},
        {"/Script/Vellmoor.OnSlottedItemChanged__DelegateSignature",
         [] { return static_cast<UObject*>(FOnSlottedItemChanged::GetSignatureFunction()); }},
        {"/Script/Vellmoor.LostFocusSignature__DelegateSignature",
         [] { return static_cast<UObject*>(FLostFocusSignature::GetSignatureFunction()); }},
    };
    for (const FRegisteredName& Case : Cases)
    {
        // No outer is passed because the path itself names the package, before the dot.
        UObject* Found = StaticFindObject(nullptr, Case.Path);
        ASSERT_NE(Found, nullptr) << Case.Path;
        // The pointers are compared, so a second object that merely has the same name would not
        // pass.
        EXPECT_EQ(Found, Case.Expected()) << Case.Path;
        EXPECT_EQ(Found->GetOuter()->GetName().ToStdString(), "/Script/Vellmoor") << Case.Path;
    }
}

TEST_F(ModuleRegistration, SignaturesNameTheirParametersInOrder)
{
    const TArray<FName>& Params = FOnInventoryItemChanged::GetSignatureFunction()->GetParamNames();
    // The two index accesses below need exactly this size, hence a check that ends the test.
    ASSERT_EQ(Params.Num(), 2);
    EXPECT_EQ(Params[0], FName("bAdded"));
    EXPECT_EQ(Params[1], FName("Item"));
    // A delegate without parameters still has a signature function, with a parameter count of 0.
    EXPECT_EQ(FOnInventoryLoaded::GetSignatureFunction()->NumParms(), 0);
}
} // namespace
