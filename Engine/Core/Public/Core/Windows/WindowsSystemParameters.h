#pragma once

#include "Core/Array.h"
#include "Core/CoreTypes.h"

#include <cstdint>

/**
 * The Windows accessibility settings of SystemParametersInfoW (winuser.h), as the engine offers them on every
 * platform: the same names, values and structure layouts, in namespace Windows so that <windows.h> can be included
 * beside them (include this header first there: its SPI_ and SKF_ names are macros in <windows.h>). Only the
 * sticky-keys, toggle-keys and filter-keys actions exist.
 */
namespace Windows
{
using BOOL = int;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using PVOID = void*;

struct STICKYKEYS
{
    UINT cbSize;
    DWORD dwFlags;
};

struct TOGGLEKEYS
{
    UINT cbSize;
    DWORD dwFlags;
};

struct FILTERKEYS
{
    UINT cbSize;
    DWORD dwFlags;
    DWORD iWaitMSec;
    DWORD iDelayMSec;
    DWORD iRepeatMSec;
    DWORD iBounceMSec;
};

static_assert(sizeof(STICKYKEYS) == 8 && sizeof(TOGGLEKEYS) == 8 && sizeof(FILTERKEYS) == 24,
              "the structures keep the Windows layout");

inline constexpr UINT SPI_GETFILTERKEYS = 0x0032;
inline constexpr UINT SPI_SETFILTERKEYS = 0x0033;
inline constexpr UINT SPI_GETTOGGLEKEYS = 0x0034;
inline constexpr UINT SPI_SETTOGGLEKEYS = 0x0035;
inline constexpr UINT SPI_GETSTICKYKEYS = 0x003A;
inline constexpr UINT SPI_SETSTICKYKEYS = 0x003B;

inline constexpr DWORD SKF_STICKYKEYSON = 0x00000001;
inline constexpr DWORD SKF_AVAILABLE = 0x00000002;
inline constexpr DWORD SKF_HOTKEYACTIVE = 0x00000004;
inline constexpr DWORD SKF_CONFIRMHOTKEY = 0x00000008;
inline constexpr DWORD TKF_TOGGLEKEYSON = 0x00000001;
inline constexpr DWORD TKF_AVAILABLE = 0x00000002;
inline constexpr DWORD TKF_HOTKEYACTIVE = 0x00000004;
inline constexpr DWORD TKF_CONFIRMHOTKEY = 0x00000008;
inline constexpr DWORD FKF_FILTERKEYSON = 0x00000001;
inline constexpr DWORD FKF_AVAILABLE = 0x00000002;
inline constexpr DWORD FKF_HOTKEYACTIVE = 0x00000004;
inline constexpr DWORD FKF_CONFIRMHOTKEY = 0x00000008;

/**
 * Reads (SPI_GET*) or writes (SPI_SET*) one accessibility feature's settings. On Windows this is the desktop's own
 * SystemParametersInfoW (user32), unless a test has put the stand-in in use; elsewhere it is always the stand-in,
 * FWindowsSystemParameters. uiParam must be the structure's size and pvParam's cbSize too; FALSE on any misuse.
 */
BOOL SystemParametersInfoW(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni);
} // namespace Windows

/**
 * The stand-in "system" behind Windows::SystemParametersInfoW where there is no Windows desktop: the current
 * settings of the three features, as a desktop that has never changed them starts (available, short-cut active and
 * confirmed, feature off), and the calls made so far. fWinIni (profile update, broadcast) is recorded only.
 */
class FWindowsSystemParameters
{
public:
    struct FCall
    {
        Windows::UINT Action = 0;
        Windows::UINT Size = 0;
        Windows::UINT WinIni = 0;
    };

    static FWindowsSystemParameters& Get();

    /** True on Windows, whose desktop settings the calls reach unless the stand-in is in use. */
    static bool HasDesktop();
    /**
     * Sends the calls to the stand-in while true, on Windows too, so that tests choose the desktop's settings. Where
     * there is no Windows, the stand-in is always in use.
     */
    static void SetStandInUsed(bool bUsed);
    static bool IsStandInUsed();

    Windows::STICKYKEYS StickyKeys;
    Windows::TOGGLEKEYS ToggleKeys;
    Windows::FILTERKEYS FilterKeys;
    /** Every call, in order, including failed ones. */
    TArray<FCall> Calls;

    /** Back to the desktop defaults, with no calls recorded. */
    void Reset();
    /** How many recorded calls used Action. */
    int32 NumCalls(Windows::UINT Action) const;
    /** The stand-in's SystemParametersInfoW. */
    Windows::BOOL Call(Windows::UINT Action, Windows::UINT Size, Windows::PVOID Data, Windows::UINT WinIni);

private:
    FWindowsSystemParameters() { Reset(); }
};
