#pragma once

#include "Core/Array.h"
#include "Core/Map.h"
#include "Core/UnrealString.h"

/**
 * Reads the structure text of configuration values: (Key=Value,Key="Quoted",List=((A=1),(A=2))). Quoted values
 * lose their quotes; nested values keep their parentheses for a second read. Text that does not balance or does
 * not have that shape reads as nothing.
 */
namespace ConfigStructText
{
/** The fields of "(Key=Value,...)", in order; false when the text is not such a structure. */
bool ParseFields(const FString& Text, TArray<TPair<FString, FString>>& OutFields);
/** The elements of "(Element,Element,...)"; false when the text is not such a list. */
bool ParseList(const FString& Text, TArray<FString>& OutElements);
/** The value of Key among Fields (case-insensitive), or null. */
const FString* FindField(const TArray<TPair<FString, FString>>& Fields, const FString& Key);
} // namespace ConfigStructText
