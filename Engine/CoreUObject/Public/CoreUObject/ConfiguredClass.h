#pragma once

#include "Core/UnrealString.h"

class UClass;

/**
 * The class an ini key names ("[Section] Key=/Script/Module.ClassName" in IniFile), when it is a concrete subclass
 * of BaseClass: not abstract and constructible. Otherwise BaseClass: a missing or empty key silently, a key that
 * names anything else with a message on stderr naming the key and what is wrong, so a typo in a config file is
 * seen rather than played around.
 */
UClass* FindConfiguredClass(const FString& Section, const FString& Key, const FString& IniFile, UClass* BaseClass);

template <typename BaseType>
UClass* FindConfiguredClass(const FString& Section, const FString& Key, const FString& IniFile)
{
    return FindConfiguredClass(Section, Key, IniFile, BaseType::StaticClass());
}
