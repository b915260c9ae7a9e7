/*
 * Answers the get and set actions for sticky, toggle and filter keys from structures held in
 * memory, taking the same arguments as SystemParametersInfoW. Call records each request, then
 * copies a whole structure out of or into the store. Get hands out the one shared store, and Reset
 * puts it back to its starting values with no recorded calls.
 */
#include "Core/Windows/WindowsSystemParameters.h"

#include <atomic>
#include <cstring>

using namespace Windows;

namespace
{
std::atomic<bool> bStandInChosen{false};

// The caller must fill in cbSize before a read as well. A null pointer or a mismatch in either
// size returns 0 with nothing copied.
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

void FWindowsSystemParameters::SetStandInUsed(bool bUsed)
{
    bStandInChosen = bUsed;
}

bool FWindowsSystemParameters::IsStandInUsed()
{
    // Without a desktop the in-memory store is used whatever SetStandInUsed chose.
    return bStandInChosen || !HasDesktop();
}

void FWindowsSystemParameters::Reset()
{
    // Each feature starts available through its hotkey but not switched on, as the "on" flag is
    // left out.
    constexpr DWORD DesktopDefault = SKF_AVAILABLE | SKF_HOTKEYACTIVE | SKF_CONFIRMHOTKEY;
    StickyKeys = STICKYKEYS{sizeof(STICKYKEYS), DesktopDefault};
    ToggleKeys = TOGGLEKEYS{sizeof(TOGGLEKEYS), DesktopDefault};
    FilterKeys = FILTERKEYS{sizeof(FILTERKEYS), DesktopDefault, 1000, 1000, 500, 0};
    Calls.Empty();
}

int32 FWindowsSystemParameters::NumCalls(UINT Action) const
{
    int32 Count = 0;
    for (const FCall& Recorded : Calls)
    {
        Count += Recorded.Action == Action ? 1 : 0;
    }
    return Count;
}

BOOL FWindowsSystemParameters::Call(UINT Action, UINT Size, PVOID Data, UINT WinIni)
{
    // Recorded before the switch, so refused and unknown actions count in NumCalls too.
    Calls.Add(FCall{Action, Size, WinIni});
    switch (Action)
    {
    case SPI_GETSTICKYKEYS:
        return ReadSettings(StickyKeys, Size, Data);
    case SPI_SETSTICKYKEYS:
        return WriteSettings(StickyKeys, Size, Data);
    case SPI_GETTOGGLEKEYS:
        return ReadSettings(ToggleKeys, Size, Data);
    case SPI_SETTOGGLEKEYS:
        return WriteSettings(ToggleKeys, Size, Data);
    case SPI_GETFILTERKEYS:
        return ReadSettings(FilterKeys, Size, Data);
    case SPI_SETFILTERKEYS:
        return WriteSettings(FilterKeys, Size, Data);
    default:
        return 0;
    }
}
