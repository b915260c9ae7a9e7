/*
 * Starts an engine on a chosen configuration and checks which assets the manager's scan records,
 * what loading an id returns, and in what order start-up happens. One fixture uses the project's
 * own configuration and content, while another writes small asset files, some deliberately
 * damaged, into a temporary project. Setup follows a fixed order: reflected classes are
 * registered, the configuration scopes are put in place, and only then is the engine initialised,
 * since the scan depends on all of these. Cases that end the process or need untouched global
 * state run in child processes.
 */
#include "Characters/RPGNativeInputTags.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/Pawn.h"
#include "GameplayAbilities/AbilitySystemGlobals.h"
#include "GameplayTags/GameplayTagsManager.h"
#include "Items/RPGPotionItem.h"
#include "Items/RPGSkillItem.h"
#include "Items/RPGTokenItem.h"
#include "Items/RPGWeaponItem.h"
#include "ItemTestContent.h"
#include "TempProject.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
// Reads the whole file as raw bytes. A file that cannot be opened yields empty text rather than an
// error, so a wrong path shows up later as failed expectations.
FString ReadProjectConfig(const char* Name)
{
    std::ifstream File((FPaths::ProjectConfigDir() + Name).ToStdString(), std::ios::binary);
    return FString(std::string((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>()));
}

// The first three entries are sound, and the third exists to record an asset that is no item. The
// others each fail in one way: a path that climbs out of the content root, an unknown base class,
// unbalanced parentheses, and text that is no entry at all.
const char* const ItemScanConfig =
    "[/Script/Engine.AssetManagerSettings]\n"
    "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"Potion\",AssetBaseClass=/Script/Vellmoor.RPGPotionItem,"
    "Directories=((Path=\"/Game/Items/Potions\")))\n"
    "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"Weapon\",AssetBaseClass=/Script/Vellmoor.RPGWeaponItem,"
    "Directories=((Path=\"/Game/Items/Weapons\")))\n"
    "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"PrimaryDataAsset\",AssetBaseClass=/Script/Engine.PrimaryDataAsset,"
    "Directories=((Path=\"/Game/Lore\")))\n"
    "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"Token\",AssetBaseClass=/Script/Vellmoor.RPGTokenItem,"
    "Directories=((Path=\"/Game/../Items/Tokens\")))\n"
    "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"Skill\",AssetBaseClass=/Script/Vellmoor.NoSuchItem,"
    "Directories=((Path=\"/Game/Items/Skills\")))\n"
    "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"Skill\",Directories=((Path=\"/Game/Items/Skills\")\n"
    "+PrimaryAssetTypesToScan=garbage\n";

/** The engine started on the shipped configuration and content. */
class ShippedContentTest : public ::testing::Test
{
protected:
    // The comma expression registers the reflected classes before the first scope is built, and
    // the initialiser list is the earliest place to do so. Init waits for the body, when both
    // configuration files are in place.
    ShippedContentTest()
        : EngineConfig((ProcessNewlyLoadedUObjects(), GEngineIni), ReadProjectConfig("DefaultEngine.ini"))
        , GameConfig(GGameIni, ReadProjectConfig("DefaultGame.ini"))
    {
        Engine->Init();
    }
    // A destructor's body runs before the members are destroyed, so garbage is collected while the
    // engine still exists.
    ~ShippedContentTest() override { CollectGarbage(); }

    // Declaration order matters: the scopes are built before the engine and outlive it, so the
    // engine does not see the configuration change while it is being torn down.
    FScopedConfigFile EngineConfig;
    FScopedConfigFile GameConfig;
    FTestEngine Engine;
};

TEST_F(ShippedContentTest, EngineMakesTheGamesAssetManagerAndTheCheckedInstanceIsIt)
{
    ASSERT_NE(Engine->AssetManager, nullptr);
    EXPECT_EQ(Engine->AssetManager->GetClass(), URPGAssetManager::StaticClass());
    URPGAssetManager& First = URPGAssetManager::GetInstanceChecked();
    EXPECT_EQ(&First, Engine->AssetManager);
    // A second call, and the base class's own accessor below, must give the same object as the
    // engine's pointer, not another manager.
    EXPECT_EQ(&URPGAssetManager::GetInstanceChecked(), &First);
    EXPECT_EQ(&UAssetManager::Get(), &First);
}

struct FShippedItemCase
{
    const char* Id;
    // Holds the getter rather than its result, so the class is looked up when the case is checked.
    UClass* (*ClassGetter)();
};

TEST_F(ShippedContentTest, EachItemTypeHasAnAssetThatLoadsAsItsClass)
{
    const FShippedItemCase Cases[] = {
        {"Potion:Potion_Health", &URPGPotionItem::StaticClass},
        {"Skill:Skill_Fireball", &URPGSkillItem::StaticClass},
        {"Token:Token_Soul", &URPGTokenItem::StaticClass},
        {"Weapon:Weapon_Sword", &URPGWeaponItem::StaticClass},
    };
    URPGAssetManager& Manager = URPGAssetManager::GetInstanceChecked();
    for (const FShippedItemCase& Case : Cases)
    {
        // The text before the colon is the type and the text after it the name:
        // "Weapon:Weapon_Sword" is Weapon_Sword of type Weapon.
        const FPrimaryAssetId Id = FPrimaryAssetId::FromString(Case.Id);
        TArray<FPrimaryAssetId> Ids;
        EXPECT_TRUE(Manager.GetPrimaryAssetIdList(Id.PrimaryAssetType, Ids)) << Case.Id;
        EXPECT_TRUE(Ids.Contains(Id)) << Case.Id;
        URPGItem* Item = Manager.LoadItemSync(Id);
        // Stops the test on null because the lines below dereference the item.
        ASSERT_NE(Item, nullptr) << Case.Id;
        EXPECT_EQ(Item->GetClass(), Case.ClassGetter()) << Case.Id;
        EXPECT_EQ(Item->GetPrimaryAssetId(), Id) << Case.Id;
        // The identifier must turn back into exactly the text that the id was parsed from.
        EXPECT_TRUE(Item->GetIdentifierString().Equals(Case.Id)) << Case.Id;
        EXPECT_FALSE(Item->ItemName.IsEmpty()) << Case.Id;
        // Once loaded, the object can be found by id without another load.
        EXPECT_EQ(Manager.GetPrimaryAssetObject(Id), Item) << Case.Id;
        EXPECT_EQ(Manager.LoadItemSync(Id), Item) << "loading again finds the loaded item";
    }
    URPGItem* Potion = Manager.LoadItemSync(FPrimaryAssetId::FromString("Potion:Potion_Health"));
    EXPECT_TRUE(Potion->ItemName.EqualTo(FText::FromString("Health Potion")));
    EXPECT_EQ(Potion->Price, 10);
    EXPECT_EQ(Potion->GrantedAbility.Get(), nullptr);
    EXPECT_TRUE(Manager.LoadItemSync(FPrimaryAssetId::FromString("Token:Token_Soul"))->IsConsumable());
}

TEST_F(ShippedContentTest, UnknownOrInvalidIdsLoadNothing)
{
    URPGAssetManager& Manager = URPGAssetManager::GetInstanceChecked();
    // Covers an existing name under the wrong type, ids lacking a type, a name or both, a name
    // with no asset, and a name containing a path step, which must not be resolved as a path.
    const FPrimaryAssetId Cases[] = {
        FPrimaryAssetId(URPGAssetManager::WeaponAssetType, FName("Potion_Health")),
        FPrimaryAssetId(),
        FPrimaryAssetId(URPGAssetManager::PotionAssetType, NAME_None),
        FPrimaryAssetId(FPrimaryAssetType(), FName("Potion_Health")),
        FPrimaryAssetId(URPGAssetManager::PotionAssetType, FName("Potion_Missing")),
        FPrimaryAssetId(FPrimaryAssetType("Potion"), FName("../Potion_Health")),
    };
    for (const FPrimaryAssetId& Id : Cases)
    {
        // The lookup itself already gives a null path, so these ids are turned away before there
        // is anything to load.
        EXPECT_TRUE(Manager.GetPrimaryAssetPath(Id).IsNull()) << *Id.ToString();
        EXPECT_EQ(Manager.LoadItemSync(Id), nullptr) << *Id.ToString();
    }
}

/** The game's asset manager over content and configuration written by the test. */
class ItemLoadingTest : public ::testing::Test
{
protected:
    // The asset files are written before Init because the scan runs during it; a file added
    // afterwards would not be in the recorded lists.
    ItemLoadingTest()
        : EngineConfig((ProcessNewlyLoadedUObjects(), GEngineIni),
                       "[/Script/Engine.Engine]\nAssetManagerClassName=/Script/Vellmoor.RPGAssetManager\n")
        , GameConfig(GGameIni, ItemScanConfig)
    {
        // The values test how content is read: the item type contradicts the class, the price is
        // not a number, and the count limit is negative.
        Project.Write("Content/Items/Potions/Potion_Mana.asset",
                      "Class=/Script/Vellmoor.RPGPotionItem\nItemName=Mana Potion\nItemType=Weapon\nPrice=oops\n"
                      "MaxCount=-1\n");
        // The text holds a zero byte, so its length must be given. sizeof counts 17 with the
        // terminator, and 16 bytes are written; building the string from the pointer alone would
        // stop after the 6 characters of "Class=".
        static constexpr char BrokenBytes[] = "Class=\0\xff\xfe broken";
        Project.Write("Content/Items/Potions/Potion_Broken.asset", std::string(BrokenBytes, sizeof(BrokenBytes) - 1));
        Project.Write("Content/Items/Potions/Potion_Classless.asset", "ItemName=No class\n");
        // A sound potion file in the weapons folder, so only the base class check can keep it out
        // of the weapon list.
        Project.Write("Content/Items/Weapons/Potion_Lost.asset", "Class=/Script/Vellmoor.RPGPotionItem\n");
        Project.Write("Content/Items/Weapons/Weapon_Axe.asset",
                      "Class=/Script/Vellmoor.RPGWeaponItem\nWeaponActor=/Script/Engine.Pawn\nAbilityLevel=3\n");
        Project.Write("Content/Items/Tokens/Token_Gem.asset", "Class=/Script/Vellmoor.RPGTokenItem\n");
        // The file itself is sound, so the absence of skills in the scan result is down to the
        // configuration entries.
        Project.Write("Content/Items/Skills/Skill_Bolt.asset", "Class=/Script/Vellmoor.RPGSkillItem\n");
        Project.Write("Content/Lore/Legend.asset", "Class=/Game/Tests.TestLoreAsset\n");
        Engine->Init();
    }
    ~ItemLoadingTest() override { CollectGarbage(); }

    // Declared first so that the temporary project exists before the scopes and the engine, and is
    // removed after them.
    FTempProject Project;
    FScopedConfigFile EngineConfig;
    FScopedConfigFile GameConfig;
    FTestEngine Engine;
};

TEST_F(ItemLoadingTest, ScanRecordsMatchingAssetsAndSkipsDamagedEntriesAndFiles)
{
    URPGAssetManager& Manager = URPGAssetManager::GetInstanceChecked();
    TArray<FPrimaryAssetId> Potions;
    ASSERT_TRUE(Manager.GetPrimaryAssetIdList(URPGAssetManager::PotionAssetType, Potions));
    ASSERT_EQ(Potions.Num(), 1) << "damaged and classless files are not recorded";
    EXPECT_EQ(Potions[0], FPrimaryAssetId::FromString("Potion:Potion_Mana"));

    TArray<FPrimaryAssetId> Weapons;
    ASSERT_TRUE(Manager.GetPrimaryAssetIdList(URPGAssetManager::WeaponAssetType, Weapons));
    ASSERT_EQ(Weapons.Num(), 1) << "a potion in the weapons folder is no weapon";
    EXPECT_EQ(Weapons[0], FPrimaryAssetId::FromString("Weapon:Weapon_Axe"));

    TArray<FPrimaryAssetId> Others;
    // For a type with nothing recorded the query returns false, not true with an empty list.
    EXPECT_FALSE(Manager.GetPrimaryAssetIdList(URPGAssetManager::TokenAssetType, Others))
        << "a folder that leaves the content root is not scanned";
    EXPECT_FALSE(Manager.GetPrimaryAssetIdList(URPGAssetManager::SkillAssetType, Others))
        << "entries with an unknown class or unbalanced text are skipped";
}

TEST_F(ItemLoadingTest, LoadedItemTakesContentsValuesButKeepsItsType)
{
    URPGItem* Mana =
        URPGAssetManager::GetInstanceChecked().LoadItemSync(FPrimaryAssetId::FromString("Potion:Potion_Mana"));
    ASSERT_NE(Mana, nullptr);
    // The file says Weapon, but the item keeps the type that belongs to its class, and so still
    // matches the id it was loaded by.
    EXPECT_EQ(Mana->ItemType, URPGAssetManager::PotionAssetType);
    EXPECT_TRUE(Mana->ItemName.EqualTo(FText::FromString("Mana Potion")));
    // The unreadable price "oops" ends up as 0, and the rest of the file is still applied.
    EXPECT_EQ(Mana->Price, 0);
    // A count limit of -1 counts as consumable.
    EXPECT_TRUE(Mana->IsConsumable());

    URPGWeaponItem* Axe = Cast<URPGWeaponItem>(
        URPGAssetManager::GetInstanceChecked().LoadItemSync(FPrimaryAssetId::FromString("Weapon:Weapon_Axe")));
    ASSERT_NE(Axe, nullptr);
    EXPECT_EQ(Axe->AbilityLevel, 3);
    // The file names a class by its path, and the loaded property resolves to that class.
    EXPECT_EQ(Axe->WeaponActor.Get(), APawn::StaticClass());
}

TEST_F(ItemLoadingTest, AssetOfAnotherClassIsNoItem)
{
    URPGAssetManager& Manager = URPGAssetManager::GetInstanceChecked();
    const FPrimaryAssetId Legend(FPrimaryAssetType("PrimaryDataAsset"), FName("Legend"));
    const FSoftObjectPath Path = Manager.GetPrimaryAssetPath(Legend);
    // The lore asset is recorded and has a path, so the null result below comes from its class and
    // not from a failed lookup.
    ASSERT_TRUE(Path.IsValid());
    EXPECT_EQ(Manager.LoadItemSync(Legend), nullptr);
    // Loads the asset directly, so that the next check covers the case where the object is already
    // in memory and could be returned without a class check.
    EXPECT_NE(Cast<UTestLoreAsset>(Path.TryLoad()), nullptr) << "the asset itself loads";
    EXPECT_EQ(Manager.LoadItemSync(Legend), nullptr) << "and stays no item once loaded";
    // The scan did not record the damaged file, so its id leads nowhere.
    EXPECT_EQ(Manager.LoadItemSync(FPrimaryAssetId::FromString("Potion:Potion_Broken")), nullptr);
}

TEST(RPGAssetManagerDeathTest, CheckedInstanceStopsTheGameWhenTheEngineMadeAnotherClass)
{
    // In this style the child runs the test program again from the start instead of continuing
    // from a fork, so it repeats the setup above each death check.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ProcessNewlyLoadedUObjects();
    FScopedConfigFile EngineConfig(GEngineIni,
                                   "[/Script/Engine.Engine]\nAssetManagerClassName=/Script/Engine.AssetManager\n");
    // Empty game settings leave the manager with nothing to scan, which this test does not need.
    FScopedConfigFile GameConfig(GGameIni, "");
    {
        FTestEngine Engine;
        Engine->Init();
        ASSERT_NE(Engine->AssetManager, nullptr);
        EXPECT_EQ(Engine->AssetManager->GetClass(), UAssetManager::StaticClass());
        EXPECT_DEATH(URPGAssetManager::GetInstanceChecked(),
                     "Invalid AssetManager in DefaultEngine.ini, must be RPGAssetManager!");
    }
    // The death happens in the child while this process carries on, so the global must be put back
    // for whatever runs next.
    UEngine* Previous = GEngine;
    GEngine = nullptr;
    EXPECT_DEATH(URPGAssetManager::GetInstanceChecked(),
                 "Invalid AssetManager in DefaultEngine.ini, must be RPGAssetManager!");
    GEngine = Previous;
}

/**
 * Runs in a process of its own, so the ability system's globals and the gameplay tags are as the program finds
 * them; exits 0 when the start-up went in order.
 */
[[noreturn]] void StartEngineAndCheckTheOrder()
{
    ProcessNewlyLoadedUObjects();
    FScopedConfigFile EngineConfig(
        GEngineIni, "[/Script/Engine.Engine]\nAssetManagerClassName=/Game/Tests.TestStartupAssetManager\n");
    FScopedConfigFile GameConfig(GGameIni, "");
    // Confirms that neither step has happened yet. Without this, a state left over from earlier
    // would make the later flags meaningless.
    bool bFresh = !UAbilitySystemGlobals::Get().IsAbilitySystemGlobalsInitialized() &&
                  !UGameplayTagsManager::Get().IsDoneAddingNativeTags();
    int32 TagsDoneCalls = 0;
    bool bGlobalsReadyAtTags = false;
    bool bInputTagsAtTagsDone = false;
    // Must be added before Init, which is when the delegate fires. The lambda records the state at
    // that moment, since by the end of start-up both steps are done and their order can no longer
    // be seen.
    UGameplayTagsManager::Get().OnDoneAddingNativeTagsDelegate.AddLambda(
        [&]
        {
            ++TagsDoneCalls;
            bGlobalsReadyAtTags = UAbilitySystemGlobals::Get().IsAbilitySystemGlobalsInitialized();
            bInputTagsAtTagsDone = FRPGNativeInputTags::Get().InputTag_Interact.IsValid();
        });
    FTestEngine Engine;
    Engine->Init();

    // The order is proved by two snapshots. At the end of the scan neither the ability globals nor
    // the input tags are ready, and when the tags are done both are. The counters make sure that
    // each step ran exactly once.
    const bool bOrdered = bFresh && !UTestStartupAssetManager::bGlobalsReadyAtScanEnd &&
                          !UTestStartupAssetManager::bInputTagsReadyAtScanEnd && bGlobalsReadyAtTags &&
                          bInputTagsAtTagsDone && TagsDoneCalls == 1 && UTestStartupAssetManager::StartCalls == 1 &&
                          UAbilitySystemGlobals::Get().IsAbilitySystemGlobalsInitialized() &&
                          FRPGNativeInputTags::Get().InputTag_Move.IsValid();
    // Goes to the error stream because that is the output a death test matches. The closing words
    // are part of the expected text, so changing them here means changing the test below.
    std::fprintf(stderr,
                 "fresh %d, at scan end: globals %d input tags %d; at tags done: globals %d input tags %d; "
                 "tags done %d times; started %d times\n",
                 bFresh, UTestStartupAssetManager::bGlobalsReadyAtScanEnd,
                 UTestStartupAssetManager::bInputTagsReadyAtScanEnd, bGlobalsReadyAtTags, bInputTagsAtTagsDone,
                 TagsDoneCalls, UTestStartupAssetManager::StartCalls);
    std::fflush(stderr);
    // Ends the process without running destructors or exit handlers, so teardown cannot alter the
    // exit code. Nothing is flushed by this call, hence the explicit flush before it.
    std::_Exit(bOrdered ? 0 : 1);
}

TEST(RPGAssetManagerStartupTest, EnginesScanThenAbilityGlobalsThenInputTagsOnce)
{
    // Running the program afresh gives the child its own ability globals and tag manager, whatever
    // other tests have done in this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Both conditions must hold: exit code 0 for the order, and the matching text for the two
    // counts.
    EXPECT_EXIT(StartEngineAndCheckTheOrder(), ::testing::ExitedWithCode(0), "tags done 1 times; started 1 times");
}
} // namespace
