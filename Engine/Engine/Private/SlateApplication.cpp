/*
 * Creates the single application object on first use and returns it.
 */
#include "Engine/SlateApplication.h"

FSlateApplication& FSlateApplication::Get()
{
    static FSlateApplication Application;
    return Application;
}
