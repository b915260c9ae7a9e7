/*
 * Holds one shared empty text, built on first use.
 */
#include "Core/Text.h"

const FText& FText::GetEmpty()
{
    static const FText Empty;
    return Empty;
}
