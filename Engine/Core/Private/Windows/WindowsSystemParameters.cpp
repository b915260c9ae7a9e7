// The desktop's own accessibility settings, through user32. The engine's names come first, <windows.h> after: its
// SPI_ names are macros.
#include "Core/Windows/WindowsSystemParameters.h"

#include "Windows/WindowsHeaders.h"

static_assert(sizeof(Windows::STICKYKEYS) == sizeof(::STICKYKEYS) &&
                  sizeof(Windows::TOGGLEKEYS) == sizeof(::TOGGLEKEYS) &&
                  sizeof(Windows::FILTERKEYS) == sizeof(::FILTERKEYS),
              "the engine's structures are passed to Windows as they are");

bool FWindowsSystemParameters::HasDesktop()
{
    return true;
}

Windows::BOOL Windows::SystemParametersInfoW(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni)
{
    if (FWindowsSystemParameters::IsStandInUsed())
    {
        return FWindowsSystemParameters::Get().Call(uiAction, uiParam, pvParam, fWinIni);
    }
    return ::SystemParametersInfoW(uiAction, uiParam, pvParam, fWinIni);
}
