#pragma once

#include "Core/Array.h"
#include "Core/CoreTypes.h"

#include <cstdint>

// The platform layer's stand-in for the Windows accessibility settings of SystemParametersInfoW (winuser.h): the
// same names, values and structure layouts, backed by a per-process settings store that tests can read and set.
// Only the sticky-keys, toggle-keys and filter-keys actions exist; any other action fails.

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
 * Reads (SPI_GET*) or writes (SPI_SET*) one accessibility feature's settings. uiParam must be the structure's size
 * and, for reads, pvParam's cbSize too; fWinIni (profile update, broadcast) is recorded only. FALSE on any misuse.
 */
BOOL SystemParametersInfoW(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni);

/**
 * The "system" behind SystemParametersInfoW: the current settings of the three features, as a desktop that has
 * never changed them starts (available, short-cut active and confirmed, feature off), and the calls made so far.
 */
class FWindowsSystemParameters
{
public:
    struct FCall
    {
        UINT Action = 0;
        UINT Size = 0;
        UINT WinIni = 0;
    };

    static FWindowsSystemParameters& Get();

    STICKYKEYS StickyKeys;
    TOGGLEKEYS ToggleKeys;
    FILTERKEYS FilterKeys;
    /** Every call, in order, including failed ones. */
    TArray<FCall> Calls;

    /** Back to the desktop defaults, with no calls recorded. */
    void Reset();
    /** How many recorded calls used Action. */
    int32 NumCalls(UINT Action) const;

private:
    FWindowsSystemParameters() { Reset(); }
};
