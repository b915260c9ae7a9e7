#pragma once

#include <string>

/**
 * The one way the runtime stops on an unrecoverable error: the message goes to stderr and the process aborts.
 * Tests observe it with death tests.
 */
class FFatalError
{
public:
    /** Reports Message and terminates; never returns. */
    [[noreturn]] static void Raise(const std::string& Message);

    /** printf-style form of Raise. */
    [[noreturn]] static void Raisef(const char* Format, ...) __attribute__((format(printf, 1, 2)));
};

/** Stops with a message that tells how to fix the cause when Condition is false. */
#define checkf(Condition, Format, ...)                                                                                 \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(Condition))                                                                                              \
        {                                                                                                              \
            FFatalError::Raisef("Check failed: %s: " Format, #Condition __VA_OPT__(, ) __VA_ARGS__);                   \
        }                                                                                                              \
    } while (false)

#define check(Condition) checkf(Condition, "%s", "invariant violated")
