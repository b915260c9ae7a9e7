#include "Core/Windows/WindowsSystemParameters.h"

#include <cstring>

namespace
{
template <typename T>
BOOL ReadSettings(const T& Current, UINT Size, PVOID Out)
{
    T* Target = static_cast<T*>(Out);
    if (!Target || Size != sizeof(T) || Target->cbSize != sizeof(T))
    {
        return 0;
    }
    std::memcpy(Target, &Current, sizeof(T));
    return 1;
}

template <typename T>
BOOL WriteSettings(T& Current, UINT Size, PVOID In)
{
    const T* Source = static_cast<const T*>(In);
    if (!Source || Size != sizeof(T) || Source->cbSize != sizeof(T))
    {
        return 0;
    }
    std::memcpy(&Current, Source, sizeof(T));
    return 1;
}
} // namespace

FWindowsSystemParameters& FWindowsSystemParameters::Get()
{
    static FWindowsSystemParameters Store;
    return Store;
}

void FWindowsSystemParameters::Reset()
{
    constexpr DWORD DesktopDefault = SKF_AVAILABLE | SKF_HOTKEYACTIVE | SKF_CONFIRMHOTKEY;
    StickyKeys = STICKYKEYS{sizeof(STICKYKEYS), DesktopDefault};
    ToggleKeys = TOGGLEKEYS{sizeof(TOGGLEKEYS), DesktopDefault};
    FilterKeys = FILTERKEYS{sizeof(FILTERKEYS), DesktopDefault, 1000, 1000, 500, 0};
    Calls.Empty();
}

int32 FWindowsSystemParameters::NumCalls(UINT Action) const
{
    int32 Count = 0;
    for (const FCall& Call : Calls)
    {
        Count += Call.Action == Action ? 1 : 0;
    }
    return Count;
}

BOOL SystemParametersInfoW(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni)
{
    FWindowsSystemParameters& System = FWindowsSystemParameters::Get();
    System.Calls.Add(FWindowsSystemParameters::FCall{uiAction, uiParam, fWinIni});
    switch (uiAction)
    {
    case SPI_GETSTICKYKEYS:
        return ReadSettings(System.StickyKeys, uiParam, pvParam);
    case SPI_SETSTICKYKEYS:
        return WriteSettings(System.StickyKeys, uiParam, pvParam);
    case SPI_GETTOGGLEKEYS:
        return ReadSettings(System.ToggleKeys, uiParam, pvParam);
    case SPI_SETTOGGLEKEYS:
        return WriteSettings(System.ToggleKeys, uiParam, pvParam);
    case SPI_GETFILTERKEYS:
        return ReadSettings(System.FilterKeys, uiParam, pvParam);
    case SPI_SETFILTERKEYS:
        return WriteSettings(System.FilterKeys, uiParam, pvParam);
    default:
        return 0;
    }
}
