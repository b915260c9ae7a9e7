/*
 * Tests how scan entries are parsed from text and how the engine creates its asset manager from
 * configuration. The parser tests hand text straight to ParseConfigEntry(). The engine tests first
 * put configuration, and where needed asset files, in place and only then call Init(), which
 * creates the manager. Because the texts name classes by path, those tests begin with
 * ProcessNewlyLoadedUObjects().
 */
#include "AssetTestTypes.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Registration.h"
#include "Engine/Assets/PrimaryAssetTypeInfo.h"
#include "TempProject.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(PrimaryAssetTypeInfo, ReadsAWholeEntry)
{
    ProcessNewlyLoadedUObjects();
    FPrimaryAssetTypeInfo Info;
    ASSERT_TRUE(FPrimaryAssetTypeInfo::ParseConfigEntry(
        "(PrimaryAssetType=\"Recipe\",AssetBaseClass=/Game/Tests.TestRecipeAsset,bHasBlueprintClasses=False,"
        "bIsEditorOnly=True,Directories=((Path=\"/Game/Food\"),(Path=\"/Game/Drinks\")))",
        Info));
    EXPECT_EQ(Info.PrimaryAssetType, FPrimaryAssetType("Recipe"));
    EXPECT_EQ(Info.AssetBaseClass, UTestRecipeAsset::StaticClass());
    EXPECT_FALSE(Info.bHasBlueprintClasses);
    EXPECT_TRUE(Info.bIsEditorOnly);
    // Stops the test on a wrong count, since the next lines index the array.
    ASSERT_EQ(Info.Directories.Num(), 2);
    EXPECT_EQ(Info.Directories[0], "/Game/Food");
    EXPECT_EQ(Info.Directories[1], "/Game/Drinks");
}

TEST(PrimaryAssetTypeInfo, DamagedEntriesReadAsNothingAndUnsafeFoldersAreLeftOut)
{
    ProcessNewlyLoadedUObjects();
    // Each row breaks one thing, such as the brackets, a quote, the type name, or a field without
    // a value. A base class that is named but unknown refuses the whole entry, whereas leaving the
    // base class out is allowed, as the end of this test shows.
    const char* Refused[] = {
        "",
        "garbage",
        "(",
        ")(",
        "(PrimaryAssetType=\"Recipe\"",
        "(PrimaryAssetType=)",
        "(PrimaryAssetType=\"None\")",
        "(AssetBaseClass=/Game/Tests.TestRecipeAsset)",
        "(PrimaryAssetType=\"Recipe\",AssetBaseClass=/Script/Nowhere.Nothing)",
        "(PrimaryAssetType=\"Recipe,Directories=((Path=\"/Game/Food\")))",
        "(PrimaryAssetType=\"Recipe\",Directories=((Path=\"/Game/Food\"))",
        "(PrimaryAssetType=\"Recipe\",NoValue)",
        "(\"Primary\"=\"Recipe\")",
    };
    for (const char* Text : Refused)
    {
        // A new Info for each row keeps one entry from influencing the next.
        FPrimaryAssetTypeInfo Info;
        EXPECT_FALSE(FPrimaryAssetTypeInfo::ParseConfigEntry(Text, Info)) << Text;
    }

    FPrimaryAssetTypeInfo Info;
    // Damage inside the folder list costs only the element concerned, not the entry. Of the seven
    // elements, the three unsuitable paths, the unknown key and the bare word are dropped, and the
    // repeated /Game/Food is kept once, which leaves one folder.
    ASSERT_TRUE(FPrimaryAssetTypeInfo::ParseConfigEntry(
        "(PrimaryAssetType=\"Recipe\",Directories=((Path=\"/Game/..\"),(Path=\"/etc\"),(Path=\"/Game/A.B\"),"
        "(Path=\"/Game/Food\"),(Nope=1),garbage,(Path=\"/Game/Food\")))",
        Info));
    EXPECT_EQ(Info.AssetBaseClass, UObject::StaticClass()) << "without a base class any class is accepted";
    ASSERT_EQ(Info.Directories.Num(), 1);
    EXPECT_EQ(Info.Directories[0], "/Game/Food");
}

// The first two entries scan the same folder for the same base class and differ only in the type
// name, so the test can tell whether the name matters. The third lacks its closing bracket and
// must not disturb the others.
const char* const RecipeScanConfig =
    "[/Script/Engine.AssetManagerSettings]\n"
    "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"PrimaryDataAsset\",AssetBaseClass=/Game/Tests.TestRecipeAsset,"
    "Directories=((Path=\"/Game/Food\")))\n"
    "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"Recipe\",AssetBaseClass=/Game/Tests.TestRecipeAsset,"
    "Directories=((Path=\"/Game/Food\")))\n"
    "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"Broken\"\n";

TEST(AssetManager, EngineStartsItOnceAndItRecordsTheConfiguredAssets)
{
    ProcessNewlyLoadedUObjects();
    FTempProject Project;
    // Leek lies in a subfolder, so finding it shows that the scan descends. Memo has a class
    // outside the configured base class, and Torn has a second line that is not a key with a
    // value.
    Project.Write("Content/Food/Bread.asset", "Class=/Game/Tests.TestRecipeAsset\nServings=8\n");
    Project.Write("Content/Food/Soups/Leek.asset", "Class=/Game/Tests.TestRecipeAsset\n");
    Project.Write("Content/Food/Memo.asset", "Class=/Game/Tests.TestNoteAsset\n");
    Project.Write("Content/Food/Torn.asset", "Class=/Game/Tests.TestRecipeAsset\nthis line is torn\n");
    // Both configurations are declared before the engine, so they are in place for Init() and, as
    // locals are destroyed in reverse order, outlive it.
    FScopedConfigFile EngineConfig(
        GEngineIni, "[/Script/Engine.Engine]\nAssetManagerClassName=/Game/Tests.TestCountingAssetManager\n");
    FScopedConfigFile GameConfig(GGameIni, RecipeScanConfig);
    FTestEngine Engine;
    Engine->Init();

    // The cast gives null if the engine fell back to another manager class.
    UTestCountingAssetManager* Manager = Cast<UTestCountingAssetManager>(Engine->AssetManager);
    ASSERT_NE(Manager, nullptr);
    EXPECT_TRUE(UAssetManager::IsValid());
    EXPECT_EQ(&UAssetManager::Get(), Manager);
    EXPECT_EQ(Manager->StartCalls, 1);
    EXPECT_EQ(Manager->ScanEndCalls, 1);

    TArray<FPrimaryAssetId> Ids;
    ASSERT_TRUE(Manager->GetPrimaryAssetIdList(FPrimaryAssetType("PrimaryDataAsset"), Ids));
    ASSERT_EQ(Ids.Num(), 2) << "the note is of another class and the torn file does not read";
    EXPECT_EQ(Ids[0], FPrimaryAssetId::FromString("PrimaryDataAsset:Bread"));
    EXPECT_EQ(Ids[1], FPrimaryAssetId::FromString("PrimaryDataAsset:Leek"));
    TArray<FPrimaryAssetId> Recipes;
    EXPECT_FALSE(Manager->GetPrimaryAssetIdList(FPrimaryAssetType("Recipe"), Recipes))
        << "the assets report their own type, which is not Recipe";

    const FPrimaryAssetId Bread = Ids[0];
    // The path is known from the scan alone. Content/Food/Bread.asset becomes the package
    // /Game/Food/Bread, and the asset inside it repeats the file's name after the dot.
    const FSoftObjectPath Path = Manager->GetPrimaryAssetPath(Bread);
    EXPECT_EQ(Path.ToString(), "/Game/Food/Bread.Bread");
    EXPECT_EQ(Path.GetLongPackageName(), "/Game/Food/Bread");
    EXPECT_EQ(Path.GetAssetName(), "Bread");
    EXPECT_EQ(Manager->GetPrimaryAssetObject(Bread), nullptr) << "not loaded yet";
    UTestRecipeAsset* Loaded = Cast<UTestRecipeAsset>(Path.TryLoad());
    ASSERT_NE(Loaded, nullptr);
    // 8 comes from the file; the class default is 1.
    EXPECT_EQ(Loaded->Servings, 8);
    // The same query that gave null before TryLoad() now finds the loaded object; asking for it
    // does not load it.
    EXPECT_EQ(Manager->GetPrimaryAssetObject<UTestRecipeAsset>(Bread), Loaded);
    EXPECT_TRUE(Manager->GetPrimaryAssetPath(FPrimaryAssetId()).IsNull());

    // IsValid() follows the engine's pointer, so it turns false at once, before garbage is
    // collected.
    Engine->AssetManager = nullptr;
    EXPECT_FALSE(UAssetManager::IsValid());
    CollectGarbage();
}

TEST(AssetManager, EngineFallsBackToItsOwnClassForAMissingOrUnfitConfiguredClass)
{
    ProcessNewlyLoadedUObjects();
    // Only the first row names a usable class. The others leave out the setting, leave it empty,
    // name an unknown class, name a class that exists but is no asset manager, or hold text that
    // is no class path.
    const struct
    {
        const char* Config;
        // Holds the function rather than its result, so the class is requested only when its row
        // is checked.
        UClass* (*Expected)();
    } Cases[] = {
        {"[/Script/Engine.Engine]\nAssetManagerClassName=/Game/Tests.TestCountingAssetManager\n",
         &UTestCountingAssetManager::StaticClass},
        {"", &UAssetManager::StaticClass},
        {"[/Script/Engine.Engine]\nAssetManagerClassName=\n", &UAssetManager::StaticClass},
        {"[/Script/Engine.Engine]\nAssetManagerClassName=/Script/Nowhere.Manager\n", &UAssetManager::StaticClass},
        {"[/Script/Engine.Engine]\nAssetManagerClassName=/Script/Engine.Actor\n", &UAssetManager::StaticClass},
        {"[/Script/Engine.Engine]\nAssetManagerClassName=\x01\xff(\n", &UAssetManager::StaticClass},
    };
    FScopedConfigFile GameConfig(GGameIni, "");
    for (const auto& Case : Cases)
    {
        // Configuration and engine live for one pass, so each row starts with a new engine and its
        // own setting.
        FScopedConfigFile EngineConfig(GEngineIni, Case.Config);
        FTestEngine Engine;
        Engine->Init();
        ASSERT_NE(Engine->AssetManager, nullptr) << Case.Config;
        EXPECT_EQ(Engine->AssetManager->GetClass(), Case.Expected()) << Case.Config;
    }
    CollectGarbage();
}

TEST(AssetManagerDeathTest, GetWithoutAnAssetManagerSaysHowToMakeOne)
{
    // In this style the test program is started again for the death check instead of only being
    // forked, so statements before EXPECT_DEATH run in the child too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Init() is left out on purpose: without it there is no asset manager.
    FTestEngine Engine;
    EXPECT_FALSE(UAssetManager::IsValid());
    // The text is matched against the error output, so the message has to name the setting.
    EXPECT_DEATH(UAssetManager::Get(), "AssetManagerClassName");
}
} // namespace
