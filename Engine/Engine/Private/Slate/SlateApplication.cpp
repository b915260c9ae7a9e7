/*
 * Gives access to one application object, built on first call.
 */
#include "Engine/Slate/SlateApplication.h"

FSlateApplication& FSlateApplication::Get()
{
    static FSlateApplication Application;
    return Application;
}
