#include "ConsoleInput.h"

namespace
{
/** More than a console line ever needs; a longer one is cut into pieces of this size. */
constexpr std::size_t MaxLineBytes = 4096;
} // namespace

void FConsoleInput::Poll(TArray<FString>& OutLines)
{
    ReadAvailable();
    std::size_t Start = 0;
    for (std::size_t End = Pending.find('\n'); End != std::string::npos; End = Pending.find('\n', Start))
    {
        OutLines.Add(FString(Pending.substr(Start, End - Start)).Replace("\r", ""));
        Start = End + 1;
    }
    Pending.erase(0, Start);
    while (Pending.size() > MaxLineBytes)
    {
        OutLines.Add(FString(Pending.substr(0, MaxLineBytes)));
        Pending.erase(0, MaxLineBytes);
    }
    if (bEnded && !Pending.empty())
    {
        OutLines.Add(FString(Pending).Replace("\r", ""));
        Pending.clear();
    }
}
