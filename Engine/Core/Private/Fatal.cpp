#include "Core/Fatal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

void FFatalError::Raise(const std::string& Message)
{
    std::fprintf(stderr, "Fatal error: %s\n", Message.c_str());
    std::fflush(stderr);
    std::abort();
}

void FFatalError::Raisef(const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    va_list Copy;
    va_copy(Copy, Args);
    const int Size = std::vsnprintf(nullptr, 0, Format, Copy);
    va_end(Copy);
    std::vector<char> Buffer(static_cast<std::size_t>(Size > 0 ? Size : 0) + 1, '\0');
    std::vsnprintf(Buffer.data(), Buffer.size(), Format, Args);
    va_end(Args);
    Raise(Buffer.data());
}
