#pragma once

#include "Core/Array.h"
#include "Core/UnrealString.h"

#include <string>

/**
 * The program's console: lines typed on (or piped into) standard input, read without blocking the frame. Each
 * Poll takes what has arrived so far and hands back the complete lines; a last line without a newline counts once
 * the input has ended.
 */
class FConsoleInput
{
public:
    /** Appends the lines completed since the last call to OutLines. */
    void Poll(TArray<FString>& OutLines);
    /** True once standard input has ended (or cannot be read). */
    bool HasEnded() const { return bEnded; }

private:
    std::string Pending;
    bool bEnded = false;
};
