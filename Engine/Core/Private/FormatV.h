#pragma once

#include <cstdarg>
#include <string>

/** printf-style formatting of a va_list into a string; the one formatter of the module. */
std::string FormatV(const char* Format, va_list Args);
