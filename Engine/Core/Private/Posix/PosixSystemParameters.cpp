// No Windows desktop here: the accessibility settings live in the stand-in.
#include "Core/Windows/WindowsSystemParameters.h"

bool FWindowsSystemParameters::HasDesktop()
{
    return false;
}

Windows::BOOL Windows::SystemParametersInfoW(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni)
{
    return FWindowsSystemParameters::Get().Call(uiAction, uiParam, pvParam, fWinIni);
}
