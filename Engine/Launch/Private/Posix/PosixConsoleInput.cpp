/*
 * Reads standard input for FConsoleInput, asking poll with a zero timeout before each read so that
 * a quiet terminal does not hold up the frame.
 */
#include "ConsoleInput.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

// Empty, but the unique_ptr needs a complete type where the destructor is defined.
struct FConsoleInput::FPlatformState
{
};

FConsoleInput::FConsoleInput() = default;

FConsoleInput::~FConsoleInput() = default;

void FConsoleInput::ReadAvailable()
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
            return;
        }
        char Buffer[1024];
        const ssize_t Read = ::read(STDIN_FILENO, Buffer, sizeof(Buffer));
        if (Read < 0 && errno == EINTR)
        {
            continue;
        }
        // Zero is the end of input; read errors count as the end too.
        if (Read <= 0)
        {
            bEnded = true;
            return;
        }
        Pending.append(Buffer, static_cast<std::size_t>(Read));
    }
}
