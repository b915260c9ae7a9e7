#pragma once

#include "CoreUObject/DynamicMulticastDelegate.h"
#include "GameplayAbilities/GameplayEventData.h"
#include "GameplayTags/GameplayTag.h"

/** What the montage-and-event task reports to its ability: the event's tag and data. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FRPGPlayMontageAndWaitForEventDelegate, FGameplayTag, EventTag,
                                             FGameplayEventData, EventData);
