#include "ConsoleInput.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace
{
/** More than a console line ever needs; a longer one is cut into pieces of this size. */
constexpr std::size_t MaxLineBytes = 4096;
} // namespace

void FConsoleInput::Poll(TArray<FString>& OutLines)
{
    while (!bEnded)
    {
        pollfd Descriptor{STDIN_FILENO, POLLIN, 0};
        const int Ready = ::poll(&Descriptor, 1, 0);
        if (Ready < 0 && errno == EINTR)
        {
            continue;
        }
        if (Ready <= 0 || (Descriptor.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) == 0)
        {
            break;
        }
        char Buffer[1024];
        const ssize_t Read = ::read(STDIN_FILENO, Buffer, sizeof(Buffer));
        if (Read < 0 && errno == EINTR)
        {
            continue;
        }
        if (Read <= 0)
        {
            bEnded = true;
            break;
        }
        Pending.append(Buffer, static_cast<std::size_t>(Read));
    }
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
