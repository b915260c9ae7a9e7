/*
 * Prints a message to stderr and aborts the process; Raisef formats its arguments first and then
 * hands over to Raise.
 */
#include "Core/Fatal.h"

#include "FormatV.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void FFatalError::Raise(const std::string& Message)
{
    std::fprintf(stderr, "Fatal error: %s\n", Message.c_str());
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

void FFatalError::Raisef(const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const std::string Message = FormatV(Format, Args);
    va_end(Args);
    Raise(Message);
}
