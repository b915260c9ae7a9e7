/*
 * Formats in two passes, one to measure and one to write; a formatting error gives an empty
 * string.
 */
#include "FormatV.h"

#include <cstdio>

std::string FormatV(const char* Format, va_list Args)
{
    va_list Copy;
    // Measuring uses up a va_list, so it works on a copy and leaves Args fresh for the second
    // pass.
    va_copy(Copy, Args);
    const int Size = std::vsnprintf(nullptr, 0, Format, Copy);
    va_end(Copy);
    std::string Result(static_cast<std::size_t>(Size > 0 ? Size : 0), '\0');
    if (Size > 0)
    {
        std::vsnprintf(Result.data(), Result.size() + 1, Format, Args);
    }
    return Result;
}
