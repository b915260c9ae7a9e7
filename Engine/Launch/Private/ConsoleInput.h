#pragma once

#include "Core/Array.h"
#include "Core/UnrealString.h"

#include <memory>
#include <string>

/**
 * The program's console: lines typed on (or piped into) standard input, read without blocking the frame. Each
 * Poll takes what has arrived so far and hands back the complete lines; a last line without a newline counts once
 * the input has ended. Input that is a file or a pipe is read as far as it is ready at each Poll, so a piped script
 * runs at the same frames on every run.
 */
class FConsoleInput
{
public:
    FConsoleInput();
    ~FConsoleInput();
    FConsoleInput(const FConsoleInput&) = delete;
    FConsoleInput& operator=(const FConsoleInput&) = delete;

    /** Appends the lines completed since the last call to OutLines. */
    void Poll(TArray<FString>& OutLines);
    /** True once standard input has ended (or cannot be read). */
    bool HasEnded() const { return bEnded; }

private:
    /** Appends what standard input has ready to Pending without waiting; sets bEnded at its end. Per platform. */
    void ReadAvailable();

    std::string Pending;
    bool bEnded = false;
    /** The platform's reading state, if it needs one. */
    struct FPlatformState;
    std::unique_ptr<FPlatformState> Platform;
};
