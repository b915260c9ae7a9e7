#include "ConsoleInput.h"

#pragma push_macro("TEXT")
#undef TEXT
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#undef TEXT
#pragma pop_macro("TEXT")

#include <mutex>
#include <thread>

namespace
{
/** What the console's reader thread has read and not yet handed over. */
struct FConsoleBuffer
{
    std::mutex Mutex;
    std::string Bytes;
    bool bEnded = false;
};

void ReadConsoleLines(HANDLE Input, std::shared_ptr<FConsoleBuffer> Shared)
{
    for (;;)
    {
        char Buffer[1024];
        DWORD Read = 0;
        const bool bRead = ::ReadFile(Input, Buffer, sizeof(Buffer), &Read, nullptr) && Read > 0;
        const std::lock_guard<std::mutex> Lock(Shared->Mutex);
        if (!bRead)
        {
            Shared->bEnded = true;
            return;
        }
        Shared->Bytes.append(Buffer, Read);
    }
}
} // namespace

/**
 * A pipe is peeked and read as far as it is ready; a file (or NUL) is read at once. A console cannot be peeked for
 * whole lines, so a reader thread of its own waits on it and hands over what it read; it is left to end with the
 * process, holding its shared buffer.
 */
struct FConsoleInput::FPlatformState
{
    HANDLE Input = INVALID_HANDLE_VALUE;
    bool bPipe = false;
    std::shared_ptr<FConsoleBuffer> ConsoleBuffer;
};

FConsoleInput::FConsoleInput()
    : Platform(std::make_unique<FPlatformState>())
{
    Platform->Input = ::GetStdHandle(STD_INPUT_HANDLE);
    if (Platform->Input == nullptr || Platform->Input == INVALID_HANDLE_VALUE)
    {
        bEnded = true;
        return;
    }
    DWORD Mode = 0;
    if (::GetConsoleMode(Platform->Input, &Mode))
    {
        Platform->ConsoleBuffer = std::make_shared<FConsoleBuffer>();
        std::thread(ReadConsoleLines, Platform->Input, Platform->ConsoleBuffer).detach();
        return;
    }
    Platform->bPipe = ::GetFileType(Platform->Input) == FILE_TYPE_PIPE;
}

FConsoleInput::~FConsoleInput() = default;

void FConsoleInput::ReadAvailable()
{
    if (bEnded)
    {
        return;
    }
    if (Platform->ConsoleBuffer)
    {
        const std::lock_guard<std::mutex> Lock(Platform->ConsoleBuffer->Mutex);
        Pending += Platform->ConsoleBuffer->Bytes;
        Platform->ConsoleBuffer->Bytes.clear();
        bEnded = Platform->ConsoleBuffer->bEnded;
        return;
    }
    for (;;)
    {
        DWORD Available = 1024;
        if (Platform->bPipe && !::PeekNamedPipe(Platform->Input, nullptr, 0, nullptr, &Available, nullptr))
        {
            bEnded = true;
            return;
        }
        if (Available == 0)
        {
            return;
        }
        char Buffer[1024];
        DWORD Read = 0;
        const DWORD Wanted = Available < sizeof(Buffer) ? Available : static_cast<DWORD>(sizeof(Buffer));
        if (!::ReadFile(Platform->Input, Buffer, Wanted, &Read, nullptr) || Read == 0)
        {
            bEnded = true;
            return;
        }
        Pending.append(Buffer, Read);
    }
}
