#include "RPGGameInstanceBase.h"

#include "Core/Windows/WindowsSystemParameters.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
/**
 * Content's game instance. Its class is the game's as far as the start-up copies go; ForgetStartup lets a test
 * replay the program's start, where the first construction finds the user's settings.
 */
class UAccessibilityGameInstance : public URPGGameInstanceBase
{
    DECLARE_CLASS(UAccessibilityGameInstance, URPGGameInstanceBase)

public:
    explicit UAccessibilityGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
    }

    static void ForgetStartup()
    {
        bStartupAccessibilityCaptured = false;
        StartupStickyKeys = STICKYKEYS{sizeof(STICKYKEYS), 0};
        StartupToggleKeys = TOGGLEKEYS{sizeof(TOGGLEKEYS), 0};
        StartupFilterKeys = FILTERKEYS{sizeof(FILTERKEYS), 0, 0, 0, 0, 0};
    }

    static void BindReflection(TClassBinder<UAccessibilityGameInstance>&) {}
};
IMPLEMENT_CONTENT_CLASS(UAccessibilityGameInstance, "/Game/Tests")

constexpr DWORD Hotkey = SKF_HOTKEYACTIVE | SKF_CONFIRMHOTKEY;

/** A desktop whose settings the test chooses, and the program's start replayed on it. */
class GameInstanceAccessibility : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProcessNewlyLoadedUObjects();
        System.Reset();
        UAccessibilityGameInstance::ForgetStartup();
    }
    void TearDown() override { System.Reset(); }

    /** The first construction (at start-up, the class default object's), then the game instance itself. */
    UAccessibilityGameInstance* Start()
    {
        NewObject<UAccessibilityGameInstance>()->MarkPendingKill();
        return NewObject<UAccessibilityGameInstance>();
    }

    FWindowsSystemParameters& System = FWindowsSystemParameters::Get();
};

TEST_F(GameInstanceAccessibility, ShortCutsOfFeaturesThatAreOffAreSwitchedOffUntilShutdown)
{
    System.StickyKeys.dwFlags = 0x1FE; // off, short-cut active and confirmed, with other bits set
    System.ToggleKeys.dwFlags = TKF_AVAILABLE | TKF_HOTKEYACTIVE;
    System.FilterKeys = FILTERKEYS{sizeof(FILTERKEYS), 0x7E, 1000, 500, 300, 20};
    const STICKYKEYS Sticky = System.StickyKeys;
    const TOGGLEKEYS Toggle = System.ToggleKeys;
    const FILTERKEYS Filter = System.FilterKeys;

    UAccessibilityGameInstance* GameInstance = Start();
    EXPECT_EQ(System.StickyKeys.dwFlags, 0x1FEu & ~Hotkey);
    EXPECT_EQ(System.ToggleKeys.dwFlags, TKF_AVAILABLE);
    EXPECT_EQ(System.FilterKeys.dwFlags, 0x7Eu & ~Hotkey);
    EXPECT_EQ(System.FilterKeys.iWaitMSec, 1000u) << "only the flags change";
    EXPECT_EQ(System.FilterKeys.iBounceMSec, 20u);
    for (const auto& Call : System.Calls)
    {
        EXPECT_EQ(Call.WinIni, 0u) << "neither stored in the profile nor broadcast";
    }

    GameInstance->Shutdown();
    EXPECT_EQ(System.StickyKeys.dwFlags, Sticky.dwFlags);
    EXPECT_EQ(System.ToggleKeys.dwFlags, Toggle.dwFlags);
    EXPECT_EQ(System.FilterKeys.dwFlags, Filter.dwFlags);
    EXPECT_EQ(System.FilterKeys.iDelayMSec, Filter.iDelayMSec);
    EXPECT_EQ(System.FilterKeys.iRepeatMSec, Filter.iRepeatMSec);
    GameInstance->MarkPendingKill();
}

TEST_F(GameInstanceAccessibility, FeaturesAreHandledIndependentlyAndOneThatIsOnIsLeftAlone)
{
    const struct
    {
        DWORD Sticky, Toggle, Filter;
        int32 StickySets, ToggleSets, FilterSets; // set calls of the two constructions
    } Cases[] = {
        {SKF_STICKYKEYSON | Hotkey, Hotkey, Hotkey, 0, 2, 2},
        {Hotkey, TKF_TOGGLEKEYSON | Hotkey, Hotkey, 2, 0, 2},
        {Hotkey, Hotkey, FKF_FILTERKEYSON | Hotkey, 2, 2, 0},
    };
    for (const auto& Case : Cases)
    {
        System.Reset();
        UAccessibilityGameInstance::ForgetStartup();
        System.StickyKeys.dwFlags = Case.Sticky;
        System.ToggleKeys.dwFlags = Case.Toggle;
        System.FilterKeys.dwFlags = Case.Filter;

        UAccessibilityGameInstance* GameInstance = Start();
        EXPECT_EQ(System.NumCalls(SPI_SETSTICKYKEYS), Case.StickySets);
        EXPECT_EQ(System.NumCalls(SPI_SETTOGGLEKEYS), Case.ToggleSets);
        EXPECT_EQ(System.NumCalls(SPI_SETFILTERKEYS), Case.FilterSets);
        EXPECT_EQ(System.StickyKeys.dwFlags, (Case.Sticky & SKF_STICKYKEYSON) ? Case.Sticky : 0u);
        EXPECT_EQ(System.ToggleKeys.dwFlags, (Case.Toggle & TKF_TOGGLEKEYSON) ? Case.Toggle : 0u);
        EXPECT_EQ(System.FilterKeys.dwFlags, (Case.Filter & FKF_FILTERKEYSON) ? Case.Filter : 0u);

        GameInstance->Shutdown();
        EXPECT_EQ(System.NumCalls(SPI_SETSTICKYKEYS), Case.StickySets + 1) << "written back whatever its flags";
        EXPECT_EQ(System.StickyKeys.dwFlags, Case.Sticky);
        EXPECT_EQ(System.ToggleKeys.dwFlags, Case.Toggle);
        EXPECT_EQ(System.FilterKeys.dwFlags, Case.Filter);
        GameInstance->MarkPendingKill();
    }
}

TEST_F(GameInstanceAccessibility, OnlyTheFirstConstructionReadsTheSettings)
{
    System.StickyKeys.dwFlags = Hotkey;
    UAccessibilityGameInstance* GameInstance = Start();
    EXPECT_EQ(System.NumCalls(SPI_GETSTICKYKEYS), 1);
    EXPECT_EQ(System.NumCalls(SPI_GETTOGGLEKEYS), 1);
    EXPECT_EQ(System.NumCalls(SPI_GETFILTERKEYS), 1);

    // The user changes the settings while the game runs; a later construction does not take them as the start.
    System.StickyKeys.dwFlags = SKF_STICKYKEYSON;
    URPGGameInstanceBase* Another = NewObject<URPGGameInstanceBase>();
    EXPECT_EQ(System.NumCalls(SPI_GETSTICKYKEYS), 1);
    EXPECT_EQ(System.StickyKeys.dwFlags, 0u) << "the start-up copy decides, and it was off";

    GameInstance->Shutdown();
    EXPECT_EQ(System.StickyKeys.dwFlags, Hotkey) << "the settings from before the first construction";
    GameInstance->MarkPendingKill();
    Another->MarkPendingKill();
}

} // namespace
