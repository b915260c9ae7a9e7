/*
 * Tests loading assets from text files of Key=Value lines under a project's Content folder. Each
 * test writes files into a temporary project, loads them by /Game path and inspects the resulting
 * object or the messages on stderr. Two kinds of failure are kept apart: a bad value or key costs
 * that one line, while a malformed file or an unusable class costs the whole asset. Loaded assets
 * are found again by path, so a file is not read twice while its object exists.
 */
#include "Engine/Assets/ContentAssetLoader.h"
#include "AssetTestTypes.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Registration.h"
#include "Engine/Assets/SoftObjectPath.h"
#include "Engine/GameFramework/Pawn.h"
#include "TempProject.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace std::string_literals;

/** Each test writes its own content into a project folder of its own. */
class ContentAssetLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override { ProcessNewlyLoadedUObjects(); }
    // Tests reuse paths such as /Game/Food/Broth, and a path already loaded is answered with the
    // existing object. Collecting here keeps one test's assets out of the next.
    void TearDown() override { CollectGarbage(); }

    // Returns null both when loading fails and when the asset is of another class, so a null
    // result alone does not say which.
    UTestRecipeAsset* Load(const char* Path) { return Cast<UTestRecipeAsset>(FSoftObjectPath(Path).TryLoad()); }

    FTempProject Project;
};

TEST_F(ContentAssetLoaderTest, FileSetsEditableFieldsOfEachTypeAndNamesTheObjectAfterTheFile)
{
    // The text mixes line endings, both comment signs, a blank line and spaces around an equals
    // sign, all of which must be accepted. The quotes around Note are what preserve its outer
    // spaces.
    Project.Write("Content/Food/Soups/Leek.asset", "; a comment\r\n"
                                                   "Class=/Game/Tests.TestRecipeAsset\r\n"
                                                   "Servings = 4\n"
                                                   "Weight=1.25\n"
                                                   "bVegetarian=True\n"
                                                   "Category=Soup\n"
                                                   "Note=\"  keep the spaces \"\n"
                                                   "Title=Leek and Potato Soup\n"
                                                   "TableClass=/Script/Engine.Pawn\n"
                                                   "\n# done\n");
    UTestRecipeAsset* Soup = Load("/Game/Food/Soups/Leek");
    ASSERT_NE(Soup, nullptr);
    EXPECT_EQ(Soup->GetName(), "Leek");
    EXPECT_EQ(Soup->GetPathName(), "/Game/Food/Soups/Leek.Leek");
    EXPECT_EQ(Soup->Servings, 4);
    EXPECT_FLOAT_EQ(Soup->Weight, 1.25f);
    EXPECT_TRUE(Soup->bVegetarian);
    EXPECT_EQ(Soup->Category, FName("Soup"));
    EXPECT_TRUE(Soup->Note.Equals("  keep the spaces "));
    EXPECT_TRUE(Soup->Title.EqualTo(FText::FromString("Leek and Potato Soup")));
    EXPECT_EQ(Soup->TableClass.Get(), APawn::StaticClass());

    EXPECT_EQ(Load("/Game/Food/Soups/Leek.Leek"), Soup) << "a loaded asset is found, not made again";
    // Resolving looks up an object already in memory and does not load one.
    EXPECT_EQ(FSoftObjectPath("/Game/Food/Soups/Leek").ResolveObject(), Soup);
}

TEST_F(ContentAssetLoaderTest, BadValuesUnknownKeysAndFieldsContentMayNotSetAreSkipped)
{
    // Everything before the last line is refused: unreadable values, a class of the wrong family,
    // fields that content may not edit, and a key the class lacks. Category comes last to show
    // that reading goes on after the faults.
    Project.Write("Content/Food/Stew.asset", "Class=/Game/Tests.TestRecipeAsset\n"
                                             "Servings=lots\n"
                                             "Weight=nan\n"
                                             "bVegetarian=maybe\n"
                                             "TableClass=/Game/Tests.TestNoteAsset\n"
                                             "Calories=9000\n"
                                             "CacheKey=1\n"
                                             "Spoons=3\n"
                                             "Category=Stew\n");
    UTestRecipeAsset* Stew = Load("/Game/Food/Stew");
    ASSERT_NE(Stew, nullptr);
    // A refused line leaves the field at its default, so 1, 0.5, 100 and 7 are the values of an
    // untouched object.
    EXPECT_EQ(Stew->Servings, 1);
    EXPECT_FLOAT_EQ(Stew->Weight, 0.5f);
    EXPECT_FALSE(Stew->bVegetarian);
    EXPECT_EQ(Stew->TableClass.Get(), nullptr) << "a class outside the field's family is refused";
    EXPECT_EQ(Stew->Calories, 100) << "visible-only fields are not content's to set";
    EXPECT_EQ(Stew->CacheKey, 7);
    EXPECT_EQ(Stew->Category, FName("Stew")) << "good lines after bad ones still apply";
}

TEST_F(ContentAssetLoaderTest, NumbersMustBeWholeAndInRange)
{
    struct FCase
    {
        const char* Text;
        bool bRead;
        int32 Servings;
    };
    // 2147483647 is the largest int32 and is read; one more is out of range and must not wrap
    // around. Refused texts leave Servings at its default of 1. A plus sign and outer spaces are
    // accepted, hexadecimal and trailing letters are not.
    const FCase Cases[] = {
        {"12", true, 12},         {"+3", true, 3},   {"-2", true, -2}, {"2147483647", true, 2147483647},
        {"2147483648", false, 1}, {"3.5", false, 1}, {"4x", false, 1}, {"", false, 1},
        {"0x10", false, 1},       {" 5 ", true, 5},
    };
    int32 Index = 0;
    for (const FCase& Case : Cases)
    {
        // A new name per case matters, because loading a path again would return the earlier
        // object and its value.
        const std::string Name = "Dish" + std::to_string(Index++);
        Project.Write("Content/Numbers/" + Name + ".asset",
                      "Class=/Game/Tests.TestRecipeAsset\nServings="s + Case.Text + "\n");
        UTestRecipeAsset* Dish = Load(("/Game/Numbers/" + Name).c_str());
        ASSERT_NE(Dish, nullptr) << Case.Text;
        EXPECT_EQ(Dish->Servings, Case.Servings) << Case.Text;
    }
}

TEST_F(ContentAssetLoaderTest, StructuresArraysEnumerationsAndReferencesToOtherAssetsRead)
{
    Project.Write("Content/Notes/Salt.asset", "Class=/Game/Tests.TestNoteAsset\n");
    // Broth names Salt twice, once by the short path and once with the object name after the dot;
    // both must give the same object. The three steps are a full structure, a partial one and an
    // empty one.
    Project.Write("Content/Food/Broth.asset",
                  "Class=/Game/Tests.TestRecipeAsset\n"
                  "Remark=/Game/Notes/Salt\n"
                  "Steps=((Action=Boil, Minutes=12.5, Channel=ECC_Pawn, Where=(X=1,Y=2,Z=3)),"
                  "(Action=\"Add, then stir\",Note=/Game/Notes/Salt.Salt),())\n");
    UTestRecipeAsset* Broth = Load("/Game/Food/Broth");
    ASSERT_NE(Broth, nullptr);
    // The test never loads Salt itself, so finding it in memory proves that reading Broth did.
    UObject* Salt = FSoftObjectPath("/Game/Notes/Salt").ResolveObject();
    ASSERT_NE(Salt, nullptr) << "a reference loads the asset it names";
    EXPECT_EQ(Broth->Remark, Salt);
    ASSERT_EQ(Broth->Steps.Num(), 3);
    EXPECT_EQ(Broth->Steps[0].Action, FName("Boil"));
    EXPECT_FLOAT_EQ(Broth->Steps[0].Minutes, 12.5f);
    EXPECT_EQ(Broth->Steps[0].Channel, ECC_Pawn);
    EXPECT_EQ(Broth->Steps[0].Where, FVector(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Broth->Steps[0].Note, nullptr);
    EXPECT_EQ(Broth->Steps[1].Action, FName("Add, then stir")) << "quotes keep commas inside a value";
    EXPECT_EQ(Broth->Steps[1].Note, Salt);
    EXPECT_EQ(Broth->Steps[2].Action, FName()) << "() is a structure with every field at its default";

    // All or nothing: a compound value with one bad part leaves the field as it was.
    Project.Write("Content/Food/Gruel.asset", "Class=/Game/Tests.TestRecipeAsset\n"
                                              "Steps=((Action=Boil),(Action=Stir,Minutes=soon))\n"
                                              "Remark=/Game/Notes/Missing\n");
    // Colour is no field of a step, which spoils the whole array. Remark names an asset that
    // exists but is a recipe, not a note, so it is refused too.
    Project.Write("Content/Food/Porridge.asset", "Class=/Game/Tests.TestRecipeAsset\n"
                                                 "Steps=((Action=Boil),(Colour=Red))\n"
                                                 "Remark=/Game/Food/Broth\n");
    // The outer bracket is never closed.
    Project.Write("Content/Food/Mash.asset", "Class=/Game/Tests.TestRecipeAsset\n"
                                             "Steps=(Action=Boil\n");
    for (const char* Path : {"/Game/Food/Gruel", "/Game/Food/Porridge", "/Game/Food/Mash"})
    {
        UTestRecipeAsset* Bad = Load(Path);
        // The asset itself still loads, since a bad value costs its own field and no more.
        ASSERT_NE(Bad, nullptr) << Path;
        EXPECT_TRUE(Bad->Steps.IsEmpty()) << Path;
        EXPECT_EQ(Bad->Remark, nullptr) << Path << ": a missing asset, or one of another class, is no reference";
    }
}

TEST_F(ContentAssetLoaderTest, FilesThatDoNotReadAsAWholeLoadNothing)
{
    // In order: an empty file, no class, an unknown class, a class that is no asset, two Class
    // lines, a line without an equals sign, a space in a key, a zero byte, binary data, and a run
    // of 71,680 characters with no equals sign. The s suffix is needed because a plain C string
    // would end at the first zero byte.
    const std::string Cases[] = {
        ""s,
        "Servings=3\n"s,
        "Class=/Game/Tests.NoSuchClass\n"s,
        "Class=/Script/Engine.Actor\n"s,
        "Class=/Script/Engine.DataAsset\nClass=/Game/Tests.TestRecipeAsset\n"s,
        "Class=/Game/Tests.TestRecipeAsset\nServings 3\n"s,
        "Class=/Game/Tests.TestRecipeAsset\nServ ings=3\n"s,
        "Class=/Game/Tests.TestRecipeAsset\nServings=3\0\n"s,
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe"s,
        "Class=/Game/Tests.TestRecipeAsset\n"s + std::string(70 * 1024, 'x'),
    };
    int32 Index = 0;
    for (const std::string& Text : Cases)
    {
        const std::string Name = "Broken" + std::to_string(Index++);
        Project.Write("Content/Broken/" + Name + ".asset", Text);
        FContentAssetLoader::FParsedAsset Parsed;
        EXPECT_EQ(FSoftObjectPath(FString("/Game/Broken/" + Name)).TryLoad(), nullptr) << Name;
        // Reading just the class must refuse these files as well, so a caller cannot learn a class
        // from a file that will not load.
        EXPECT_EQ(FContentAssetLoader::ReadAssetClass(FString("/Game/Broken/" + Name)), nullptr) << Name;
    }
    EXPECT_EQ(Load("/Game/Broken/Missing"), nullptr) << "no file";
}

TEST_F(ContentAssetLoaderTest, FaultsAreReportedWithTheFileAndLine)
{
    // The malformed third line rejects all of Broth, while the faults in Salad cost their own
    // lines and leave Category to be applied.
    Project.Write("Content/Food/Broth.asset", "Class=/Game/Tests.TestRecipeAsset\n"
                                              "; a comment\n"
                                              "Servings 3\n");
    Project.Write("Content/Food/Salad.asset", "Class=/Game/Tests.TestRecipeAsset\n"
                                              "\n"
                                              "Servings=lots\n"
                                              "Calories=9000\n"
                                              "Category=Salad\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Load("/Game/Food/Broth"), nullptr);
    UTestRecipeAsset* Salad = Load("/Game/Food/Salad");
    const std::string Messages = testing::internal::GetCapturedStderr();
    ASSERT_NE(Salad, nullptr);
    EXPECT_EQ(Salad->Category, FName("Salad"));
    for (const char* Expected : {
             "Content/Food/Broth.asset:3: not Key=Value; skipped",
             "Content/Food/Broth.asset: the whole asset: it does not read as a whole; skipped",
             "Content/Food/Salad.asset:3: Servings=lots is not a value of type",
             "Content/Food/Salad.asset:4: TestRecipeAsset has no editable property Calories; skipped",
         })
    {
        EXPECT_NE(Messages.find(Expected), std::string::npos) << Expected << "\nin:\n" << Messages;
    }
}

TEST_F(ContentAssetLoaderTest, PathsThatLeaveContentOrAreNotPlainNamesLoadNothing)
{
    // Lies outside Content but really exists, so a path that climbed out would find a file to
    // load.
    Project.Write("Secret.asset", "Class=/Game/Tests.TestRecipeAsset\n");
    Project.Write("Content/Food/Pie.asset", "Class=/Game/Tests.TestRecipeAsset\n");
    // Beyond climbing out, the list covers dot and empty segments, an object name that differs
    // from the file's, too many dots, a missing asset name, other roots, backslashes, spaces and a
    // trailing slash.
    const char* Paths[] = {
        "/Game/../Secret",
        "/Game/Food/../../Secret",
        "/Game/Food/..",
        "/Game/./Food/Pie",
        "/Game//Food/Pie",
        "/Game/Food/Pie.Cake",
        "/Game/Food/Pie.Pie.Pie",
        "/Game/",
        "/Game",
        "/Engine/Food/Pie",
        "Game/Food/Pie",
        "/Game/Food\\Pie",
        "/Game/Food/Pi e",
        "/Game/Food/Pie/",
        "",
    };
    for (const char* Path : Paths)
    {
        FString PackageName;
        FString ObjectName;
        // The parser, the loader and the soft path are tried separately, so a check missing from
        // one route is not hidden by another.
        EXPECT_FALSE(FContentAssetLoader::ParseObjectPath(Path, PackageName, ObjectName)) << Path;
        EXPECT_EQ(FContentAssetLoader::LoadAsset(Path), nullptr) << Path;
        EXPECT_EQ(FSoftObjectPath(Path).TryLoad(), nullptr) << Path;
    }
    // Shows that the refusals above come from the spelling of the paths, not from an unreadable
    // file.
    EXPECT_NE(Load("/Game/Food/Pie"), nullptr) << "the same file by its proper path";
}

TEST_F(ContentAssetLoaderTest, FolderListingFindsAssetFilesBelowTheFolderSorted)
{
    Project.Write("Content/Food/Soups/Leek.asset", "Class=/Game/Tests.TestRecipeAsset\n");
    Project.Write("Content/Food/Bread.asset", "Class=/Game/Tests.TestRecipeAsset\n");
    // Left out for its extension. The file after it has the right one but a space in its name,
    // which no valid path could contain.
    Project.Write("Content/Food/readme.txt", "not an asset");
    Project.Write("Content/Food/Bad Name.asset", "Class=/Game/Tests.TestRecipeAsset\n");
    Project.Write("Content/Drinks/Tea.asset", "Class=/Game/Tests.TestRecipeAsset\n");

    const TArray<FString> Found = FContentAssetLoader::FindAssetPackages("/Game/Food");
    ASSERT_EQ(Found.Num(), 2);
    // Bread was written after Leek but sorts before it, so the order comes from the path and not
    // from creation.
    EXPECT_EQ(Found[0], "/Game/Food/Bread");
    EXPECT_EQ(Found[1], "/Game/Food/Soups/Leek");
    // Three packages: Bread, Leek and Tea. The folder given sets the top of the search, and its
    // subfolders are included.
    EXPECT_EQ(FContentAssetLoader::FindAssetPackages("/Game").Num(), 3);
    EXPECT_TRUE(FContentAssetLoader::FindAssetPackages("/Game/../..").IsEmpty());
    EXPECT_TRUE(FContentAssetLoader::FindAssetPackages("/Game/Nowhere").IsEmpty());
}

TEST_F(ContentAssetLoaderTest, DestroyedAssetLoadsAgainOnlyAfterTheCollectorFreedIt)
{
    Project.Write("Content/Food/Bread.asset", "Class=/Game/Tests.TestRecipeAsset\nServings=8\n");
    UTestRecipeAsset* Bread = Load("/Game/Food/Bread");
    ASSERT_NE(Bread, nullptr);
    // The object is dead but still in memory under its path. Loading must return neither the dead
    // object nor a second one beside it, so the result is null until the collector has run.
    Bread->MarkPendingKill();
    EXPECT_EQ(Load("/Game/Food/Bread"), nullptr);
    CollectGarbage();
    UTestRecipeAsset* Again = Load("/Game/Food/Bread");
    ASSERT_NE(Again, nullptr);
    // The value comes from reading the file again, so the new object is complete and not an empty
    // shell.
    EXPECT_EQ(Again->Servings, 8);
}
} // namespace
