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

    // Clearing the captured flag makes the next construction read the settings again; otherwise it
    // would go on using the copies an earlier test left behind.
    static void ForgetStartup()
    {
        bStartupAccessibilityCaptured = false;
        // Windows expects the first member of each of these structures to hold the structure's
        // size, so it is filled in even where the rest is zero.
        StartupStickyKeys = Windows::STICKYKEYS{sizeof(Windows::STICKYKEYS), 0};
        StartupToggleKeys = Windows::TOGGLEKEYS{sizeof(Windows::TOGGLEKEYS), 0};
        StartupFilterKeys = Windows::FILTERKEYS{sizeof(Windows::FILTERKEYS), 0, 0, 0, 0, 0};
    }

    // The class adds nothing to reflection, so there is nothing to bind.
    static void BindReflection(TClassBinder<UAccessibilityGameInstance>&) {}
};
IMPLEMENT_CONTENT_CLASS(UAccessibilityGameInstance, "/Game/Tests")

constexpr Windows::DWORD Hotkey = Windows::SKF_HOTKEYACTIVE | Windows::SKF_CONFIRMHOTKEY;

/** A desktop whose settings the test chooses, and the program's start replayed on it. */
class GameInstanceAccessibility : public ::testing::Test
{
protected:
    // ForgetStartup comes after the registration, because building a class default object runs the
    // constructor too and could already capture settings.
    void SetUp() override
    {
        ProcessNewlyLoadedUObjects();
        FWindowsSystemParameters::SetStandInUsed(true);
        System.Reset();
        UAccessibilityGameInstance::ForgetStartup();
    }
    void TearDown() override
    {
        System.Reset();
        FWindowsSystemParameters::SetStandInUsed(false);
    }

    /** The first construction (at start-up, the class default object's), then the game instance itself. */
    UAccessibilityGameInstance* Start()
    {
        // Two constructions matter for the counts in the tests: the settings are read once, but
        // the short-cuts of a feature that is off are switched off twice.
        NewObject<UAccessibilityGameInstance>()->MarkPendingKill();
        return NewObject<UAccessibilityGameInstance>();
    }

    FWindowsSystemParameters& System = FWindowsSystemParameters::Get();
};

TEST_F(GameInstanceAccessibility, ShortCutsOfFeaturesThatAreOffAreSwitchedOffUntilShutdown)
{
    System.StickyKeys.dwFlags = 0x1FE; // off, short-cut active and confirmed, with other bits set
    // Only the active bit is set here, without the confirm bit, so clearing both leaves just
    // TKF_AVAILABLE.
    System.ToggleKeys.dwFlags = Windows::TKF_AVAILABLE | Windows::TKF_HOTKEYACTIVE;
    // The four times differ from each other, so a mix-up between them would show.
    System.FilterKeys = Windows::FILTERKEYS{sizeof(Windows::FILTERKEYS), 0x7E, 1000, 500, 300, 20};
    // The copies must be taken before Start, which changes the flags in System.
    const Windows::STICKYKEYS Sticky = System.StickyKeys;
    const Windows::TOGGLEKEYS Toggle = System.ToggleKeys;
    const Windows::FILTERKEYS Filter = System.FilterKeys;

    UAccessibilityGameInstance* GameInstance = Start();
    // Clearing the two short-cut bits, 0x4 and 0x8, turns 0x1FE into 0x1F2 and the filter flags
    // 0x7E into 0x72; the other bits stay.
    EXPECT_EQ(System.StickyKeys.dwFlags, 0x1FEu & ~Hotkey);
    EXPECT_EQ(System.ToggleKeys.dwFlags, Windows::TKF_AVAILABLE);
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
    // Each row has one feature on and two off. The one that is on gets no set call, the others get
    // one from each of the two constructions.
    const struct
    {
        Windows::DWORD Sticky, Toggle, Filter;
        int32 StickySets, ToggleSets, FilterSets; // set calls of the two constructions
    } Cases[] = {
        {Windows::SKF_STICKYKEYSON | Hotkey, Hotkey, Hotkey, 0, 2, 2},
        {Hotkey, Windows::TKF_TOGGLEKEYSON | Hotkey, Hotkey, 2, 0, 2},
        {Hotkey, Hotkey, Windows::FKF_FILTERKEYSON | Hotkey, 2, 2, 0},
    };
    for (const auto& Case : Cases)
    {
        // SetUp runs once for the whole test, so each row has to clear the call counts and the
        // start-up copies itself.
        System.Reset();
        UAccessibilityGameInstance::ForgetStartup();
        System.StickyKeys.dwFlags = Case.Sticky;
        System.ToggleKeys.dwFlags = Case.Toggle;
        System.FilterKeys.dwFlags = Case.Filter;

        UAccessibilityGameInstance* GameInstance = Start();
        EXPECT_EQ(System.NumCalls(Windows::SPI_SETSTICKYKEYS), Case.StickySets);
        EXPECT_EQ(System.NumCalls(Windows::SPI_SETTOGGLEKEYS), Case.ToggleSets);
        EXPECT_EQ(System.NumCalls(Windows::SPI_SETFILTERKEYS), Case.FilterSets);
        // In the first row Sticky Keys keeps all its flags, while Toggle Keys and Filter Keys
        // started with the short-cut bits alone and end at 0.
        EXPECT_EQ(System.StickyKeys.dwFlags, (Case.Sticky & Windows::SKF_STICKYKEYSON) ? Case.Sticky : 0u);
        EXPECT_EQ(System.ToggleKeys.dwFlags, (Case.Toggle & Windows::TKF_TOGGLEKEYSON) ? Case.Toggle : 0u);
        EXPECT_EQ(System.FilterKeys.dwFlags, (Case.Filter & Windows::FKF_FILTERKEYSON) ? Case.Filter : 0u);

        GameInstance->Shutdown();
        // Shut-down adds one set call even for the feature that was left alone, so the first row
        // goes from 0 to 1 and the second from 2 to 3.
        EXPECT_EQ(System.NumCalls(Windows::SPI_SETSTICKYKEYS), Case.StickySets + 1)
            << "written back whatever its flags";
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
    // Start constructs two objects, yet each setting is read once.
    EXPECT_EQ(System.NumCalls(Windows::SPI_GETSTICKYKEYS), 1);
    EXPECT_EQ(System.NumCalls(Windows::SPI_GETTOGGLEKEYS), 1);
    EXPECT_EQ(System.NumCalls(Windows::SPI_GETFILTERKEYS), 1);

    // The user changes the settings while the game runs; a later construction does not take them as the start.
    System.StickyKeys.dwFlags = Windows::SKF_STICKYKEYSON;
    // An instance of the base class shares the same static copies, so it does not read the
    // settings either.
    URPGGameInstanceBase* Another = NewObject<URPGGameInstanceBase>();
    EXPECT_EQ(System.NumCalls(Windows::SPI_GETSTICKYKEYS), 1);
    // The value written is the start-up copy without its short-cut bits. The copy held nothing
    // else, so the result is 0 although Sticky Keys had just been switched on.
    EXPECT_EQ(System.StickyKeys.dwFlags, 0u) << "the start-up copy decides, and it was off";

    GameInstance->Shutdown();
    EXPECT_EQ(System.StickyKeys.dwFlags, Hotkey) << "the settings from before the first construction";
    GameInstance->MarkPendingKill();
    Another->MarkPendingKill();
}

// A real desktop's settings cannot be chosen by a test (and wine refuses every SET): what can be checked there is
// that the calls reach Windows, that reading works, and that a refused write changes nothing for the game.
TEST(GameInstanceAccessibilityOnTheDesktop, ReadsTheDesktopsSettingsAndGoesOnWhenAWriteIsRefused)
{
    if (!FWindowsSystemParameters::HasDesktop())
    {
        GTEST_SKIP() << "no Windows desktop here; the stand-in tests cover the game's calls";
    }
    ProcessNewlyLoadedUObjects();
    FWindowsSystemParameters& StandIn = FWindowsSystemParameters::Get();
    StandIn.Reset();
    Windows::STICKYKEYS Sticky{sizeof(Windows::STICKYKEYS), 0};
    Windows::TOGGLEKEYS Toggle{sizeof(Windows::TOGGLEKEYS), 0};
    Windows::FILTERKEYS Filter{sizeof(Windows::FILTERKEYS), 0, 0, 0, 0, 0};
    EXPECT_TRUE(Windows::SystemParametersInfoW(Windows::SPI_GETSTICKYKEYS, sizeof(Sticky), &Sticky, 0));
    EXPECT_TRUE(Windows::SystemParametersInfoW(Windows::SPI_GETTOGGLEKEYS, sizeof(Toggle), &Toggle, 0));
    EXPECT_TRUE(Windows::SystemParametersInfoW(Windows::SPI_GETFILTERKEYS, sizeof(Filter), &Filter, 0));

    UAccessibilityGameInstance::ForgetStartup();
    // A single construction is enough here, as it both captures the settings and tries to write
    // them.
    URPGGameInstanceBase* GameInstance = NewObject<UAccessibilityGameInstance>();
    GameInstance->Shutdown();
    GameInstance->MarkPendingKill();
    EXPECT_EQ(StandIn.Calls.Num(), 0) << "every call went to the desktop";
    Windows::STICKYKEYS After{sizeof(Windows::STICKYKEYS), 0};
    EXPECT_TRUE(Windows::SystemParametersInfoW(Windows::SPI_GETSTICKYKEYS, sizeof(After), &After, 0));
    EXPECT_EQ(After.dwFlags, Sticky.dwFlags) << "shut-down gave the desktop its settings back";
}

} // namespace
