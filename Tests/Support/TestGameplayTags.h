#pragma once

#include "GameplayTags/GameplayTagContainer.h"
#include "GameplayTags/GameplayTagsManager.h"

#include <initializer_list>

/** The tag Name, registered as a native tag on first use, so tests need no tag configuration. */
inline FGameplayTag TestTag(const char* Name)
{
    return UGameplayTagsManager::Get().AddNativeGameplayTag(FName(Name));
}

/** A container of the tags Names, each registered like TestTag. */
inline FGameplayTagContainer TestTags(std::initializer_list<const char*> Names)
{
    FGameplayTagContainer Container;
    for (const char* Name : Names)
    {
        Container.AddTag(TestTag(Name));
    }
    return Container;
}
