#pragma once

#include "Engine/World/NavigationConfig.h"

/**
 * The user-interface framework's application object, one per process. The headless runtime draws no widgets; it
 * keeps the process-wide settings that widgets would read, such as the navigation configuration.
 */
class FSlateApplication
{
public:
    /** The process's application object; it exists from first use to the end of the process. */
    static FSlateApplication& Get();

    /** The navigation configuration; changes apply to the whole process until changed again. */
    FNavigationConfig& GetNavigationConfig() { return NavigationConfig; }
    const FNavigationConfig& GetNavigationConfig() const { return NavigationConfig; }

private:
    FSlateApplication() = default;

    FNavigationConfig NavigationConfig;
};
